# Installing and building, for ./run, ./test and .ci/run, which set $root before they source this.
# Nothing here reads standard input, writes to standard output or changes folder: those belong to the host.

host_packages=(ca-certificates cmake g++ ninja-build
               libcli11-dev libcurl4-openssl-dev libpugixml-dev libsqlite3-dev nlohmann-json3-dev)
test_packages=(libbenchmark-dev libcpp-httplib-dev libgmock-dev libgtest-dev pkgconf python3-dbfread shapelib sqlite3)
# The test presets, read from the current folder, add what to show and that no test at all is an error.
ctest=(ctest --parallel "$(nproc)")

# Runs a command after any other that holds the same lock, so that scripts can be started side by side.
exclusively() {
    local lock=$1
    shift
    mkdir -p "$root/build"
    (
        flock 9
        "$@" 9>&-
    ) 9>"$root/build/$lock.lock" </dev/null >&2
}

# Shows a command's output only when it fails.
quietly() {
    local output
    output=$("$@" 2>&1) && return
    printf '%s\n' "$output"
    return 1
}

apt_get() {
    local sudo=()
    ((EUID == 0)) || sudo=(sudo)
    quietly "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -o DPkg::Lock::Timeout=300 "$@"
}

install_missing() {
    # Without dpkg the packages are the user's to provide, and CMake names what it misses.
    command -v dpkg-query >/dev/null || return 0
    local known package missing=()
    known=$(dpkg-query --show --showformat='<${Package} ${db:Status-Status}>' "$@" 2>/dev/null) || true
    for package; do
        [[ $known == *"<$package installed>"* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing ${missing[*]}"
    # Asked once here, so that a refusal is said once and names what to install.
    if ((EUID != 0)) && ! { command -v sudo >/dev/null && sudo -v; }; then
        echo "Installing needs root or sudo. As root: apt-get install ${missing[*]}"
        return 1
    fi
    # One unreachable source fails the update, though the others may have all that is needed.
    apt_get update || true
    apt_get install --no-install-recommends "${missing[@]}"
}

configure_and_build() {
    local preset=$1 folder=$root/build/$1 tests=ON
    shift
    [[ $* != vostrel-host ]] || tests=OFF
    if [[ ! -f $folder/build.ninja ]] || ! grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$root" "$folder/CMakeCache.txt"; then
        echo "Building in $folder; the first time takes a few minutes"
        quietly cmake --fresh -S "$root" --preset "$preset" -DVOSTREL_TESTS=$tests
    elif [[ $tests == ON ]] && ! grep -qx VOSTREL_TESTS:BOOL=ON "$folder/CMakeCache.txt"; then
        echo "Building the tests in $folder"
        quietly cmake -S "$root" --preset "$preset" -DVOSTREL_TESTS=ON
    fi
    # The build presets are read from the current folder.
    (cd "$root" && quietly cmake --build --preset "$preset" --target "$@")
}

# need PACKAGE...: installs those that are missing.
need() {
    exclusively packages install_missing "$@"
}

# build PRESET TARGET...: brings the targets up to date in build/PRESET. The host alone needs no test packages.
build() {
    exclusively "$1" configure_and_build "$@"
}
