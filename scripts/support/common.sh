# Sourced first by every script in scripts/: stops at the first failure and works from the repository's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
. scripts/support/packages.sh

# build <preset> [target...]; warnings are errors when CI is set.
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level WARNING --no-warn-unused-cli -DDRENCHFALL_TESTS="${with_tests:-ON}" \
        -DDRENCHFALL_WERROR="${CI:+ON}" >/dev/null
    cmake --build "build/$preset" --target "${@:-all}"
}
