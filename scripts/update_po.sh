#!/usr/bin/env bash
# Brings the catalogues up to date with the code: xgettext collects every text
# marked for translation (N_ and the Translate calls in the C++, the same in
# the browser page's JavaScript, the desktop entry's and the metainfo's texts)
# into po/drubin.pot, and msgmerge adds the new ones to each po/<language>.po
# for its translator, keeping what is translated. Run it after changing a text.
set -euo pipefail
cd "$(dirname "$0")/.."

keywords=(--keyword=N_ --keyword=Translate --keyword=TranslateInContext:1c,2
          --keyword=TranslatePlural:1,2)
template=po/drubin.pot
common=(--from-code=UTF-8 --add-comments=Translators: --sort-by-file --add-location=file --package-name=drubin-converter
        --msgid-bugs-address=support@zorbels.example --force-po)

git ls-files 'engine/*.cpp' 'engine/*.h' 'forms/*' 'pages/*' 'platform/*' 'main_window/*' 'shell/*' \
    'tools/*' 'tool_windows/*' 'cli/*' 'web/core/*' 'language/*' |
    grep -E '\.(cpp|h|in)$' | grep -v '\.bash\.in$' >po/sources.tmp
xgettext "${common[@]}" --language=C++ "${keywords[@]}" --files-from=po/sources.tmp -o "$template"
git ls-files 'web/page/*.js' >po/sources.tmp
xgettext "${common[@]}" --join-existing --language=JavaScript "${keywords[@]}" \
    --files-from=po/sources.tmp -o "$template"
xgettext "${common[@]}" --join-existing assets/drubin-converter.desktop \
    assets/drubin-converter.metainfo.xml -o "$template"
rm po/sources.tmp
# A catalogue's header keeps its own dates: a date that changes on every run
# would make every branch that touches texts clash on that line.
sed -i '/^"POT-Creation-Date: /d' "$template"

while read -r language; do
    [[ -z $language || $language == \#* ]] && continue
    msgmerge --quiet --update --backup=none --no-fuzzy-matching "po/$language.po" "$template"
done <po/LINGUAS
