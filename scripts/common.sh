# Shared by the scripts beside it. Whatever it prints goes to standard error.

root=$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)

needed_packages() {
  sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$root/scripts/packages.txt"
}

missing_packages() {
  local installed
  installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
  needed_packages | grep --invert-match --line-regexp --fixed-strings "$installed" || true
}

install_packages() {
  if ! command -v apt-get >/dev/null; then
    echo "There is no apt here. The build needs what these Debian packages hold:"
    needed_packages | sed 's/^/  /'
    return
  fi

  local missing
  mapfile -t missing < <(missing_packages)
  ((${#missing[@]} > 0)) || return 0

  local apt=(env DEBIAN_FRONTEND=noninteractive apt-get --quiet --yes)
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "There is no sudo here. As root, run: apt-get install ${missing[*]}"
      return 1
    fi
    apt=(sudo "${apt[@]}")
  fi
  echo "Installing ${missing[*]}"
  "${apt[@]}" update || echo "Some package lists could not be fetched; trying with those at hand."
  "${apt[@]}" install --no-install-recommends "${missing[@]}"
} >&2

# build PRESET TARGET...
build() (
  cd "$root"
  cmake --preset "$1" --log-level=WARNING >/dev/null
  cmake --build --preset "$1" --target "${@:2}"
) >&2
