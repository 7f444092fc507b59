#!/usr/bin/env bash
# Spell-checks every Dutch card text (keywords, keyword pools, Lenormand
# keywords and hints, card names) with hunspell's nl_NL dictionary.
# Usage: bash test_spelling.sh <build>/MorvelinLumivark
# The texts come from tools/dump-card-texts, built beside the program.
# Words the dictionary does not know but that are meant (abbreviations,
# names) are listed in spelling-allow.txt next to this script.
set -euo pipefail
export LC_ALL=C.UTF-8

if [ $# -ne 1 ]; then
    echo "usage: bash $0 <path-to-MorvelinLumivark>" >&2
    exit 2
fi

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
dump="$(dirname "$1")/tools/dump-card-texts/dump-card-texts"
allow="$here/spelling-allow.txt"

if ! command -v hunspell >/dev/null 2>&1; then
    echo "SKIP: hunspell is not installed"
    exit 0
fi
dictionaries="$(hunspell -D </dev/null 2>&1 || true)"
if ! grep -q '/nl_NL$' <<<"$dictionaries"; then
    echo "SKIP: the hunspell dictionary nl_NL is not installed"
    exit 0
fi
if [ ! -x "$dump" ]; then
    echo "FAIL: $dump is missing; build the dump-card-texts target" >&2
    exit 1
fi

texts="$(mktemp)"
trap 'rm -f "$texts"' EXIT
"$dump" >"$texts"
if [ "$(wc -l <"$texts")" -lt 1000 ]; then
    echo "FAIL: dump-card-texts printed only $(wc -l <"$texts") lines" >&2
    exit 1
fi

# Letters (with their accents) joined by inner hyphens or apostrophes make a
# word; "/", ".", digits and punctuation split words ("Fin.Succes", "v/d").
unknown="$(grep -oP "\p{L}+(?:['’-]\p{L}+)*" "$texts" \
    | sort -u \
    | hunspell -d nl_NL -i UTF-8 -l \
    | sort -u \
    | grep -vxF -f <(grep -v '^[[:space:]]*\(#\|$\)' "$allow") || true)"

if [ -n "$unknown" ]; then
    echo "FAIL: words unknown to hunspell nl_NL:" >&2
    while IFS= read -r word; do
        printf '  %s  (in: %s)\n' "$word" \
            "$(grep -m1 -F -- "$word" "$texts" | cut -c1-70)" >&2
    done <<<"$unknown"
    exit 1
fi
echo "OK: $(grep -oP "\p{L}+" "$texts" | sort -u | wc -l) distinct words spelled correctly"
