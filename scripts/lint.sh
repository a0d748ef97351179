#!/usr/bin/env bash
# Lints every source of the project. clang-tidy, with the checked-in
# .clang-tidy, reads the C++: the files of the build in the given folder as it
# compiles them, and the ones it does not compile, each as its own compiler
# would: the browser core's bindings as em++, the Windows-only files as
# MinGW-w64, the script tools' own build. ESLint reads the page's JavaScript,
# its tests and benchmarks. Any finding fails.
#   scripts/lint.sh <build directory> [jobs]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build_dir=$(cd "${1:?usage: scripts/lint.sh <build directory> [jobs]}" && pwd)
jobs=${2:-2}

# The project's own folders: the files clang-tidy reads and the headers whose
# findings it reports.
folders=(engine forms pages platform main_window shell tools tool_windows cli web fuzz tests bench scripts)
own="^$root/($(IFS='|'; echo "${folders[*]}"))/"

# The compile commands of the files the native build leaves out.
extra="$build_dir/lint"
mkdir -p "$extra"
cmake -S scripts/svg_text_to_paths -B "$extra/svg_text_to_paths" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
# em++'s own flags, less those for its LLVM back end that clang-tidy's does not know.
read -r -a browser_flags < <(em++ --cflags | sed 's/-mllvm [^ ]*//g; s/-fignore-exceptions//')
read -r -a qt_flags < <(pkg-config --cflags Qt6Core)
python3 - "$root" "$extra" "${#browser_flags[@]}" "${browser_flags[@]}" "${qt_flags[@]}" <<'EOF'
import json, sys
root, extra, count = sys.argv[1], sys.argv[2], int(sys.argv[3])
browser, qt = sys.argv[4:4 + count], sys.argv[4 + count:]
windows = ['--target=x86_64-w64-mingw32']
compiled = {
    'web/core/bindings.cpp': browser,
    'platform/desktop/registry_windows.cpp': windows,
    'shell/about/this_system_tool_windows.cpp': windows + qt,
    'tests/shell/about/windows_registry_check.cpp': windows,
}
commands = json.load(open(f'{extra}/svg_text_to_paths/compile_commands.json'))
for path, flags in compiled.items():
    commands.append({'directory': root, 'file': f'{root}/{path}',
                     'arguments': ['clang++', '-std=c++20', f'-I{root}', *flags, '-c', path]})
json.dump(commands, open(f'{extra}/compile_commands.json', 'w'), indent=1)
EOF

for database in "$build_dir" "$extra"; do
    run-clang-tidy-22 -p "$database" -j "$jobs" -quiet -header-filter "$own" "$own"
done

scripts/eslint.sh
