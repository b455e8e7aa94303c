# Sourced by ./play and ./check from the project's root: installs whichever of tools/packages.txt is missing.

install_packages() {
    local wanted missing=() package sudo=()
    wanted=$(sed 's/#.*//' tools/packages.txt | xargs)

    if ! grep -qs '^ID=debian$' /etc/os-release; then
        command -v clang++-19 >/dev/null && command -v cmake >/dev/null && return
        echo "This is not Debian. Install your system's equivalents of these packages, then run this again:" >&2
        fold -s -w 100 <<<"$wanted" >&2
        return 1
    fi

    for package in $wanted; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_packages
