# Shared by ./play, ./test and ./bench, which run at the root of the checkout.

jobs=${JOBS:-$(nproc)}

fail() {
  echo "error: $*" >&2
  exit 1
}

# answer_help SCRIPT [ARGUMENT...]: prints the comment at the top of SCRIPT and ends when the first argument asks for
# help.
answer_help() {
  case ${2:-} in
    -h | --help)
      sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$1"
      exit 0
      ;;
  esac
}

# takes_no_arguments SCRIPT [ARGUMENT...]: answers help, and refuses any other argument rather than ignore it.
takes_no_arguments() {
  answer_help "$@"
  [ $# -eq 1 ] || fail "$1 takes no arguments; see $1 --help"
}

install_missing_packages() {
  local wanted missing sudo=()
  wanted=$(sed -e 's/#.*//' -e '/^\s*$/d' packages.txt | sort -u)
  if ! grep -qs '^VERSION_CODENAME=bookworm' /etc/os-release; then
    [ -d build ] || printf 'This is not Debian 12. Install the equivalents of these packages:\n%s\n' "$(xargs <<<"$wanted")"
    return
  fi
  missing=$(comm -23 - <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u) <<<"$wanted" | xargs)
  [ -n "$missing" ] || return 0
  echo "Installing: $missing"
  [ "$(id -u)" = 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq &&
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing ||
    fail "could not install packages. As root, run: apt-get install $missing"
}

# A failed step repeats its whole command line, which buries the compiler's message.
hide_commands() {
  sed -u -E '/^(env CCACHE_|: && ).*clang/d'
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  install_missing_packages
  if [ ! -f "build/$preset/build.ninja" ]; then
    cmake --preset "$preset" --log-level=WARNING >/dev/null || fail "configuring failed; see the message above"
  fi
  [ "$preset" != dev ] || ln -sf build/dev/compile_commands.json .
  # Bring the list of targets up to date first: the one asked for may be new.
  ninja -C "build/$preset" --quiet build.ninja >/dev/null || fail "configuring failed; see the message above"
  local ninja=(ninja -C "build/$preset" -j "$jobs" -k 20 "$@")
  if [ -t 1 ] || [ -n "${CI:-}" ]; then "${ninja[@]}"; else "${ninja[@]}" --quiet | hide_commands; fi ||
    fail "the build failed; see the first error above"
}
