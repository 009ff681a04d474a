#!/usr/bin/env bash
# Checks that no source file includes a header of a layer above its own:
# the cores include no widgets and nothing of common/, the windows (the
# guide among them) nothing of each other or of shell/, common/ nothing of
# the windows or shell/.
# The link rules are checked by cmake/Layers.cmake at configure time.
set -euo pipefail
cd "$(dirname "$0")/.."

status=0
# forbid FOLDER PATTERN REASON: no file in FOLDER may include a match.
forbid() {
    local found
    found=$(grep -rnE --include='*.cpp' --include='*.h' "$2" "$1" || true)
    if [ -n "$found" ]; then
        echo "$3:"
        echo "$found"
        status=1
    fi
}

windows='"(combinatorics|binomial|calculator)/'
forbid localisation "#include ($windows|\"(common|shell|resources)/)" "the localisation core includes a layer above it"
forbid resources/jpegdecoder.h "#include ($windows|\"(common|shell)/)" "the pictures include a layer above them"
forbid common "#include ($windows|\"shell/)" "common/ includes a window or the application layer"
forbid combinatorics "#include \"(binomial|calculator|shell)/" "the combinatorics window includes another window or the application layer"
forbid binomial "#include \"(combinatorics|calculator|shell)/" "the binomial window includes another window or the application layer"
forbid calculator "#include \"(combinatorics|binomial|shell)/" "the calculator includes another window or the application layer"

# The guide is a window too: it may use the cores of the other windows'
# folders, not their windows, and no window uses it.
ui_headers() {
    awk '/^orv_add_ui\(/ {inside=1} inside {print} inside && /\)/ {inside=0}' "$1/CMakeLists.txt" \
        | grep -oE '[A-Za-z0-9_]+\.h' | paste -sd'|' -
}
other_windows="combinatorics/($(ui_headers combinatorics))|binomial/($(ui_headers binomial))|calculator/($(ui_headers calculator))"
forbid guide "#include \"(shell/|($other_windows)\")" "the guide includes another window or the application layer"
forbid common "#include \"guide/($(ui_headers guide))\"" "common/ includes the guide's window"
for window in combinatorics binomial calculator; do
    forbid $window "#include \"guide/" "the $window window includes the guide"
done

# The plain cores: every source named in an orv_add_core() call.
for list in */CMakeLists.txt; do
    folder=${list%/CMakeLists.txt}
    for source in $(awk '/^orv_add_core\(/ {inside=1} inside {print} inside && /\)/ {inside=0}' "$list" \
                        | grep -oE '[A-Za-z0-9_]+\.(cpp|h)'); do
        forbid "$folder/$source" '#include (<QtWidgets|<Q(Widget|Dialog|Label|Painter)>|"common/[a-z]+\.h")' \
            "the core file $folder/$source uses widgets or common/"
    done
done

[ $status -eq 0 ] && echo "Every include stays within its layer or below."
exit $status
