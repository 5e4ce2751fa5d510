# Shared settings of the scripts; sourced, not run.
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${ORVA_BUILD:-$ROOT/build}
NATIVE_BUILD=$BUILD/native
WIN_BUILD=$BUILD/win
FUZZ_BUILD=$BUILD/fuzz
export WINEPREFIX=$BUILD/wine
export WINEARCH=win64
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono/Gecko installers (they would wait for a click) and no desktop menus.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=;winemenubuilder.exe=d}
# Worktrees of the same repository share one compiler cache: paths are hashed
# relative to the tree's root, and the build folder is left out of the hash.
export CCACHE_BASEDIR=$ROOT
export CCACHE_NOHASHDIR=1
