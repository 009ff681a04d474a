#!/usr/bin/env bash
# Checks that no source file includes a header of a layer above its own:
# the cores include no widgets and no widget library's headers, the
# listing machinery nothing of the windows that list, the windows (the
# guide among them) nothing of each other or of shell/, common/ nothing of
# the listing machinery, the windows or shell/.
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

# The headers of a folder's widget library (its orv_add_ui() call), as an
# alternation for a pattern.
ui_headers() {
    awk '/^orv_add_ui\(/ {inside=1} inside {print} inside && /\)/ {inside=0}' "$1/CMakeLists.txt" \
        | grep -oE '[A-Za-z0-9_]+\.h' | paste -sd'|' -
}

windows='"(combinatorics|anagrams|binomial|calculator|guide)/'
forbid localisation "#include ($windows|\"(common|listing|shell|resources)/)" "the localisation core includes a layer above it"
forbid resources/jpegdecoder.h "#include ($windows|\"(common|listing|shell)/)" "the pictures include a layer above them"
forbid common "#include ($windows|\"(listing|shell)/)" "common/ includes the listing machinery, a window or the application layer"
forbid listing "#include ($windows|\"shell/)" "the listing machinery includes a window or the application layer"
forbid combinatorics "#include \"(anagrams|binomial|calculator|guide|shell)/" "the combinatorics window includes another window or the application layer"
forbid anagrams "#include \"(combinatorics|binomial|calculator|guide|shell)/" "the anagrams window includes another window or the application layer"
forbid binomial "#include \"(combinatorics|anagrams|listing|calculator|guide|shell)/" "the binomial window includes another window or the application layer"
forbid calculator "#include \"(combinatorics|anagrams|listing|binomial|guide|shell)/" "the calculator includes another window or the application layer"

# The guide is a window too: it may use the cores of the lists' folders,
# not their windows.
other_windows="combinatorics/($(ui_headers combinatorics))|anagrams/($(ui_headers anagrams))|binomial/($(ui_headers binomial))|calculator/($(ui_headers calculator))"
forbid guide "#include \"(shell/|($other_windows)\")" "the guide includes another window or the application layer"

# So is the practice; the guide hands it a case through the frame only.
guide_window="guide/($(ui_headers guide))"
practice_window="practice/($(ui_headers practice))"
forbid practice "#include \"(shell/|($other_windows|$guide_window)\")" "the practice includes another window or the application layer"
forbid guide "#include \"$practice_window\"" "the guide includes the practice window"
for window in combinatorics anagrams binomial calculator; do
    forbid $window "#include \"practice/" "a window includes the practice"
done

# The plain cores: every source named in an orv_add_core() call includes
# no widgets and no header of a widget library.
widget_headers="common/($(ui_headers common))|listing/($(ui_headers listing))"
for list in */CMakeLists.txt; do
    folder=${list%/CMakeLists.txt}
    for source in $(awk '/^orv_add_core\(/ {inside=1} inside {print} inside && /\)/ {inside=0}' "$list" \
                        | grep -oE '[A-Za-z0-9_]+\.(cpp|h)'); do
        forbid "$folder/$source" "#include (<QtWidgets|<Q(Widget|Dialog|Label|Painter)>|\"($widget_headers)\")" \
            "the core file $folder/$source uses widgets or a widget library"
    done
done

[ $status -eq 0 ] && echo "Every include stays within its layer or below."
exit $status
