#!/usr/bin/env bash
# Installs a build, moves it, starts it in a real window and lays the tutorial's first tower with real mouse
# events. Usage, on a display of its own: xvfb-run tests/installed_game.sh BUILD_FOLDER
set -euo pipefail

build=$(realpath "$1")
size=450x800
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
    echo "installed game: $1" >&2
    exit 1
}

cmake --install "$build" --prefix "$work/staged" >/dev/null
mv "$work/staged" "$work/moved"
for file in applications/com.quildev.lumbrel.desktop metainfo/com.quildev.lumbrel.metainfo.xml \
    icons/hicolor/256x256/apps/com.quildev.lumbrel.png; do
    [[ -s $work/moved/share/$file ]] || fail "$file is missing"
done

# The tower stands on cell (1, 3), three cubes high, and falls towards cell (1, 0). The driver, on the same
# screen size, tells where its top cube is and where that will land.
read -r from_x from_y to_x to_y < <(
    printf '%s\n' settle 'step 120' 'project 1.5 2.5 3.5' 'project 1.5 0.5 0.5' |
        "$build/bin/lumbrel-drive" --data-dir "$work/driven" --size $size |
        sed -nE 's/.*"at":\[([0-9]+)[.0-9]*,([0-9]+).*/\1 \2/p' | xargs
)

cd /
XDG_DATA_HOME=$work/home "$work/moved/bin/lumbrel" --size $size &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Lumbrel$')

# Solving the board saves the game. A drag made while the game still loads does nothing, so try until then.
saved=$work/home/lumbrel/preferences.json
for _ in {1..60}; do
    kill -0 $game || fail "the game ended by itself"
    grep -qs '"TotalMoves":[1-9]' "$saved" && break
    xdotool mousemove --window "$window" "$from_x" "$from_y" mousedown 1 sleep 0.1 \
        mousemove --window "$window" $(((from_x + to_x) / 2)) $(((from_y + to_y) / 2)) sleep 0.1 \
        mousemove --window "$window" "$to_x" "$to_y" sleep 0.1 mouseup 1 sleep 1
done
grep -qs '"TotalMoves":[1-9]' "$saved" || fail "the tower was not laid"

kill -TERM $game
wait $game || fail "the game did not close cleanly"
echo "installed game: laid a tower"
