// Parsing and emitting must grow linearly: ten times the text may cost at most fifteen times the time. Each row's
// text is ten times as long as the one above it, and its "growth" is its time over that row's.

#include "tests/framework/core/json/JSONTesting.h"

#include <benchmark/benchmark.h>
#include <climits>
#include <ctime>
#include <malloc.h>
#include <map>

namespace {

std::string repeated(std::string_view text, int64_t count) {
    std::string result;
    for (int64_t index = 0; index < count; index++) {
        result += text;
    }
    return result;
}

std::string records(int64_t count) {
    return "[" + repeated(R"({"title":"Caf\u00e9 \"Deep\"","size":[16,0.25],"seen":true},)", count) + "null]";
}

std::string flatStrings(int64_t count) {
    return "[" + repeated(R"("DATA_TYPE_BOOLEAN",)", count) + "null]";
}

std::string nestedArrays(int64_t count) {
    return repeated("[", count) + repeated("]", count);
}

using TextMaker = std::string (*)(int64_t count);

// Left alone, malloc keeps the pages of a small tree between runs but returns those of a large one to the system, so
// that only the large one would pay to map them again.
void keepFreedMemory() {
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
    mallopt(M_MMAP_MAX, 0);
}

// Each kind of action is its own instance, and so keeps its own earlier times.
template <typename Action>
void measure(benchmark::State &state, TextMaker makeText, size_t textLength, Action action) {
    static std::map<std::pair<TextMaker, int64_t>, double> times;
    keepFreedMemory();
    action();
    const clock_t start = clock();
    for (auto _ : state) {
        action();
    }
    const double time = static_cast<double>(clock() - start) / static_cast<double>(state.iterations());
    times[{makeText, state.range(0)}] = time;
    if (const auto shorter = times.find({makeText, state.range(0) / 10}); shorter != times.end()) {
        state.counters["growth"] = time / shorter->second;
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(textLength));
}

void parsing(benchmark::State &state, TextMaker makeText) {
    const std::string text = makeText(state.range(0));
    measure(state, makeText, text.size(),
            [&] { JSONNode_dispose(JSONParser_loadString(text.data(), text.size(), nullptr)); });
}

void emitting(benchmark::State &state, TextMaker makeText) {
    const std::string text = makeText(state.range(0));
    const JSONTree root = parse(text);
    measure(state, makeText, text.size(),
            [&] { free(JSONEmitter_writeString(root.get(), JSON_TEXT_LAYOUT_COMPACT, nullptr, nullptr)); });
}

void tenfoldSizes(benchmark::internal::Benchmark *benchmark) {
    benchmark->RangeMultiplier(10)->Range(100, 100'000)->Unit(benchmark::kMicrosecond);
}

} // namespace

BENCHMARK_CAPTURE(parsing, records, records)->Apply(tenfoldSizes);
BENCHMARK_CAPTURE(parsing, flatStrings, flatStrings)->Apply(tenfoldSizes);
BENCHMARK_CAPTURE(parsing, nestedArrays, nestedArrays)->Apply(tenfoldSizes);
BENCHMARK_CAPTURE(emitting, records, records)->Apply(tenfoldSizes);
BENCHMARK_CAPTURE(emitting, flatStrings, flatStrings)->Apply(tenfoldSizes);
BENCHMARK_CAPTURE(emitting, nestedArrays, nestedArrays)->Apply(tenfoldSizes);
