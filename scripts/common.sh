# Shared by the scripts in this folder: sets $root and offers `install_packages` and `build`.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs those of the named Debian packages that are missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "Not a Debian system: install the equivalents of scripts/packages.txt yourself." >&2
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

install_dependencies() {
    local packages
    mapfile -t packages < <(grep -Ev '^(#|$)' "$root/scripts/packages.txt")
    install_packages "${packages[@]}"
}

# build PRESET [TARGET...]. In CI, warnings are errors.
build() {
    local preset=$1 strict=OFF
    shift
    [[ -z ${CI:-} ]] || strict=ON
    install_dependencies
    cmake -S "$root" --preset "$preset" --log-level=WARNING -DLUMBREL_WARNINGS_AS_ERRORS=$strict >/dev/null
    cmake --build "$root/build/$preset" --target "${@:-all}" >&2
}
