# The Debian 12 packages that each job needs, and how to get them. Sourced by the other scripts.

packages_for() {
    case $1 in
    build) echo cmake ninja-build g++ ;;
    play) echo "$(packages_for build)" pkg-config libsdl2-dev libglew-dev libpng-dev libvorbis-dev portaudio19-dev \
        libx11-dev libgl1-mesa-dri zenity ;;
    display) echo xvfb xauth openbox xdotool wmctrl x11-utils x11-xkb-utils imagemagick libgl1-mesa-dri libglx-mesa0 ;;
    sound) echo pulseaudio pulseaudio-utils libasound2-plugins vorbis-tools ;;
    linux | sanitize) echo "$(packages_for play) $(packages_for display) $(packages_for sound)" libgtest-dev \
        libbenchmark-dev ;;
    fuzz) echo "$(packages_for linux)" clang libclang-rt-14-dev ;;
    lint) echo "$(packages_for linux)" clang-format clang-tidy git dpkg-dev googletest g++-mingw-w64-x86-64-posix ;;
    windows) echo "$(packages_for build) $(packages_for display) $(packages_for sound)" dpkg-dev googletest wine \
        wine64 ;;
    win64) echo "$(packages_for windows)" g++-mingw-w64-x86-64-posix ;;
    win32) echo "$(packages_for windows)" g++-mingw-w64-i686-posix wine32:i386 libgl1:i386 libgl1-mesa-dri:i386 \
        libglx-mesa0:i386 ;;
    *)
        echo "Error: there is no preset named \"$1\"" >&2
        return 2
        ;;
    esac
}

as_root() {
    if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

is_installed() {
    dpkg-query --show --showformat '${db:Status-Status}\n' "$1" 2>/dev/null | grep -qx installed
}

# Installs what the given jobs lack. Anywhere but on Debian 12 it names the packages and fails, unless
# DRENCHFALL_HAVE_PACKAGES says that their equivalents are there.
install_packages_for() {
    [ -z "${DRENCHFALL_HAVE_PACKAGES:-}" ] || return 0
    local job package wanted='' missing=()
    for job; do
        wanted+=" $(packages_for "$job")" || return
    done
    for package in $(tr ' ' '\n' <<<"$wanted" | sort -u); do
        is_installed "$package" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    if [ "$(. /etc/os-release 2>/dev/null && echo "$ID ${VERSION_ID:-}")" != 'debian 12' ]; then
        echo "Error: install this system's equivalents of these Debian 12 packages, then run again with" \
            "DRENCHFALL_HAVE_PACKAGES=1: ${missing[*]}" >&2
        return 1
    fi
    echo "Installing ${missing[*]}"
    [[ ${missing[*]} != *:i386* ]] || as_root dpkg --add-architecture i386
    as_root apt-get -qq update
    as_root env DEBIAN_FRONTEND=noninteractive apt-get -qq install --no-install-recommends "${missing[@]}" >/dev/null
}

# private_apt <deb|deb-src> <suite> <apt-get arguments...>: runs apt-get on one suite of the machine's Debian mirror,
# with lists of its own in the current folder. The machine's lists are left alone, and root is not needed.
private_apt() {
    local kind=$1 suite=$2
    shift 2
    mkdir -p lists/partial none
    apt-get indextargets --format "$kind \$(REPO_URI) $suite main" 'Identifier: Packages' 'Release: bookworm' |
        sort -u >sources.list
    local options=(-qq -o "Dir::Etc::SourceList=$PWD/sources.list" -o "Dir::Etc::SourceParts=$PWD/none"
        -o "Dir::State::Lists=$PWD/lists" -o "Dir::Cache=$PWD" -o "APT::Sandbox::User=$(id -un)")
    apt-get "${options[@]}" update
    apt-get "${options[@]}" "$@"
}
