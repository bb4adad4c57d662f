#include "framework/core/json/JSONParser.h"

#include "framework/core/json/JSONString.h"
#include "framework/core/json/JSONTokenizer.h"
#include "framework/core/utilities/FileIO.h"
#include "framework/core/utilities/GrowingList.h"

#include <string_view>
#include <vector>

namespace {

// strtod needs a terminator, which the text lacks. One buffer, never freed, spares an allocation for each number.
char *strtodBuffer;
size_t strtodBufferSize;

double numberFrom(std::string_view token) {
    if (token.size() >= strtodBufferSize) {
        strtodBufferSize = token.size() + 1;
        resizeList(strtodBuffer, strtodBufferSize);
    }
    strtodBuffer[token.copy(strtodBuffer, token.size())] = '\0';
    return strtod(strtodBuffer, nullptr);
}

char *stringFrom(std::string_view token, size_t *outLength) {
    return unescapeJSONString(token.data() + 1, token.size() - 2, outLength);
}

struct Parser {
    std::string_view text;
    JSONParseFailure *outFailure;
    size_t position;
    JSONToken token; // the one last read, which ends at `position`
    size_t tokenLength;
    JSONNode *root;
    std::vector<JSONNode *> openContainers; // outermost first
};

void advance(Parser &parser) {
    parser.token = nextJSONToken(parser.text.data(), parser.text.size(), &parser.position, &parser.tokenLength);
}

std::string_view tokenText(const Parser &parser) {
    return parser.text.substr(parser.position - parser.tokenLength, parser.tokenLength);
}

// Reports a failure at the token last read. Always false.
bool fail(const Parser &parser, JSONParseError code, const char *description) {
    if (parser.outFailure != nullptr) {
        const std::string_view before = parser.text.substr(0, parser.position - parser.tokenLength);
        const size_t lastLineFeed = before.rfind('\n');
        const size_t lineStart = lastLineFeed == std::string_view::npos ? 0 : lastLineFeed + 1;
        *parser.outFailure = {
            .charIndex = before.size(),
            .lineIndex = static_cast<int32_t>(std::ranges::count(before, '\n')),
            .lineCharIndex = static_cast<int32_t>(before.size() - lineStart),
            .code = code,
            .description = description,
        };
    }
    return false;
}

JSONNodeType containerTypeOf(JSONToken token) {
    return token == JSON_TOKEN_BEGIN_OBJECT ? JSON_TYPE_OBJECT : JSON_TYPE_ARRAY;
}

// Steps over the comma that stands before every item but the first.
bool parseSeparator(Parser &parser, const JSONNode &container) {
    if (container.count == 0) {
        const char *description = container.type == JSON_TYPE_OBJECT ? "Unexpected comma when seeking key"
                                                                     : "Unexpected comma when seeking value";
        return parser.token != JSON_TOKEN_COMMA || fail(parser, JSON_PARSE_ERROR_UNEXPECTED_TOKEN, description);
    }
    if (parser.token == JSON_TOKEN_END_OF_TEXT) {
        return fail(parser, JSON_PARSE_ERROR_UNEXPECTED_END, "Unexpected end of file when seeking comma");
    }
    if (parser.token != JSON_TOKEN_COMMA) {
        return fail(parser, JSON_PARSE_ERROR_UNEXPECTED_TOKEN, "Unexpected token when seeking comma");
    }
    advance(parser);
    return true;
}

bool parseKey(Parser &parser, JSONNode &item) {
    if (parser.token == JSON_TOKEN_END_OF_TEXT) {
        return fail(parser, JSON_PARSE_ERROR_UNEXPECTED_END, "Unexpected end of file when seeking object key");
    }
    if (parser.token != JSON_TOKEN_STRING) {
        return fail(parser, JSON_PARSE_ERROR_KEY_NOT_FOUND, "Didn't get object key string when expected");
    }
    item.key = stringFrom(tokenText(parser), &item.keyLength);
    if (item.key == nullptr) {
        return fail(parser, JSON_PARSE_ERROR_MALFORMED_STRING, "Couldn't unescape key string");
    }
    advance(parser);
    if (parser.token != JSON_TOKEN_COLON) {
        return fail(parser, JSON_PARSE_ERROR_COLON_NOT_FOUND, "Object key not followed by colon");
    }
    advance(parser);
    return true;
}

bool parseValue(Parser &parser, JSONNode &item) {
    switch (parser.token) {
    case JSON_TOKEN_NULL:
        item.type = JSON_TYPE_NULL;
        return true;
    case JSON_TOKEN_TRUE:
    case JSON_TOKEN_FALSE:
        item.type = JSON_TYPE_BOOLEAN;
        item.boolean = parser.token == JSON_TOKEN_TRUE;
        return true;
    case JSON_TOKEN_NUMBER:
        item.type = JSON_TYPE_NUMBER;
        item.number = numberFrom(tokenText(parser));
        return true;
    case JSON_TOKEN_STRING:
        item.type = JSON_TYPE_STRING;
        item.string = stringFrom(tokenText(parser), &item.stringLength);
        return item.string != nullptr ||
               fail(parser, JSON_PARSE_ERROR_MALFORMED_STRING, "Couldn't unescape value string");
    case JSON_TOKEN_BEGIN_ARRAY:
    case JSON_TOKEN_BEGIN_OBJECT:
        item.type = containerTypeOf(parser.token);
        item.count = 0;
        parser.openContainers.push_back(&item);
        return true;
    case JSON_TOKEN_END_OF_TEXT:
        return fail(parser, JSON_PARSE_ERROR_UNEXPECTED_END, "Unexpected end of file when seeking value");
    default:
        return fail(parser, JSON_PARSE_ERROR_UNEXPECTED_TOKEN, "Unexpected token when seeking value");
    }
}

bool parseItem(Parser &parser, JSONNode &container) {
    if (!parseSeparator(parser, container)) {
        return false;
    }
    // The item joins the tree before it is read, so that after a failure disposing the root frees everything.
    JSONNode &item = *JSONNode_appendSubitem(&container, {.type = JSON_TYPE_NULL});
    return (container.type == JSON_TYPE_ARRAY || parseKey(parser, item)) && parseValue(parser, item);
}

bool parseDocument(Parser &parser) {
    advance(parser);
    if (parser.token != JSON_TOKEN_BEGIN_ARRAY && parser.token != JSON_TOKEN_BEGIN_OBJECT) {
        return fail(parser, JSON_PARSE_ERROR_NO_ROOT_CONTAINER, "Didn't find \"[\" or \"{\" at beginning of document");
    }
    parser.root = JSONNode_createContainer(containerTypeOf(parser.token));
    parser.openContainers.push_back(parser.root);

    while (!parser.openContainers.empty()) {
        JSONNode &container = *parser.openContainers.back();
        advance(parser);
        if (parser.token == (container.type == JSON_TYPE_OBJECT ? JSON_TOKEN_END_OBJECT : JSON_TOKEN_END_ARRAY)) {
            parser.openContainers.pop_back();
        } else if (!parseItem(parser, container)) {
            return false;
        }
    }

    advance(parser);
    return parser.token == JSON_TOKEN_END_OF_TEXT ||
           fail(parser, JSON_PARSE_ERROR_UNEXPECTED_TOKEN, "Extra data after expected end of file");
}

} // namespace

JSONNode *JSONParser_loadString(const char *text, size_t length, JSONParseFailure *outFailure) {
    Parser parser = {.text = {text, length}, .outFailure = outFailure};
    if (parseDocument(parser)) {
        return parser.root;
    }
    if (parser.root != nullptr) {
        JSONNode_dispose(parser.root);
    }
    return nullptr;
}

JSONNode *JSONParser_loadFile(const char *filePath, JSONParseFailure *outFailure) {
    size_t length = 0;
    void *contents = readFileSimple(filePath, &length);
    if (contents == nullptr) {
        if (outFailure != nullptr) {
            outFailure->code = JSON_PARSE_ERROR_FILE_NOT_FOUND;
            outFailure->description = "File not found";
        }
        return nullptr;
    }
    JSONNode *root = JSONParser_loadString(static_cast<const char *>(contents), length, outFailure);
    free(contents);
    return root;
}
