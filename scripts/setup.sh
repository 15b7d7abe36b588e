# shellcheck shell=bash
# The steps that run.sh and test.sh share. Each does next to nothing when there is nothing to do.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

as_root() {
    if ((EUID == 0)); then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        echo "Packages are missing: run this as root, or install sudo." >&2
        return 1
    fi
}

# packages_of SECTION...
packages_of() {
    awk -v wanted=" $* " '/^\[/ { on = index(wanted, " " substr($1, 2, length($1) - 2) " "); next }
                          on && NF && !/^#/ { print $1 }' "$root/packages.txt"
}

# install_packages SECTION...
install_packages() {
    local wanted missing
    mapfile -t wanted < <(packages_of "$@" | sort)
    mapfile -t missing < <(comm -23 <(printf '%s\n' "${wanted[@]}") \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "${wanted[@]}" 2>/dev/null | sed -n 's/^installed //p' | sort))
    # Any Node will do, and Debian's conflicts with one from elsewhere.
    command -v npm >/dev/null || missing+=(npm)
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    local had_nginx=no
    [[ ! -e /usr/sbin/nginx ]] || had_nginx=yes
    as_root apt-get update -qq >&2
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
    # The tests start their own nginx on loopback; the one that the package starts would serve the whole network.
    if [[ $had_nginx == no && -e /usr/sbin/nginx ]]; then
        if [[ -d /run/systemd/system ]]; then
            as_root systemctl disable --now nginx >&2
        else # A container or a root without systemd starts it through its init script.
            as_root service nginx stop >&2 || true
            as_root update-rc.d nginx disable >&2 || true
        fi
    fi
}

# The pictures and fonts that the content build imports, exactly as the lock file has them.
install_sources() {
    local lock=$root/content/package-lock.json installed=$root/content/node_modules/.installed-lock.json
    cmp -s "$lock" "$installed" && return
    (cd "$root/content" && npm ci --ignore-scripts --no-audit --no-fund >&2)
    cp "$lock" "$installed"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" >&2
    cmake --build "$root/build/$preset" --target "${@:-all}" >&2
}
