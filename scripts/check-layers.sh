#!/usr/bin/env bash
# The layers of src/ and what each may include. Fails naming every include that
# points up a layer or across fronts, and every SDL or GTK header outside the
# fronts that own them. docs/architecture.md explains the layers.
# Usage: scripts/check-layers.sh [source folder]
set -euo pipefail
cd "$(dirname "$0")/.."
src=${1:-src}

core="state game platform platform/media rules/view rules/sound rules/world rules/sim rules/player display shell"

# folder: the folders its files may include from (besides its own).
declare -A allowed=(
  [platform]=""
  [platform/media]="platform"
  [state]=""
  [game]="state platform"
  [rules/view]="game state platform"
  [rules/sound]="game state platform"
  [rules/world]="rules/view rules/sound game state platform platform/media"
  [rules/sim]="rules/world rules/view rules/sound game state platform"
  [rules/player]="rules/sim rules/world rules/view rules/sound game state platform"
  [display]="rules/player rules/sim rules/world rules/view rules/sound game state platform platform/media"
  [shell]="display rules/player rules/sim rules/world rules/view rules/sound game state platform platform/media"
  [fronts/headless]="platform platform/media state"
  [fronts/input]="platform platform/media state"
  [fronts/record]="fronts/headless platform state"
  [fronts/gtk]="fronts/input $core"
  [fronts/sdl_common]="fronts/input platform platform/media rules/sound"
  [fronts/sdl]="fronts/sdl_common fronts/gtk fronts/input $core"
  [fronts/web]="fronts/headless fronts/record fronts/sdl_common fronts/input $core"
  [app]="fronts/headless fronts/record fronts/gtk fronts/sdl fronts/sdl_common fronts/input $core"
)
# Only these may include SDL, GTK or GLib headers.
toolkit_folders="fronts/sdl fronts/sdl_common fronts/gtk fronts/web app"

status=0
while IFS= read -r file; do
  folder=$(dirname "${file#"$src"/}")
  if [[ -z ${allowed[$folder]+set} ]]; then
    echo "check-layers: $file: the folder $folder is in no layer (add it to scripts/check-layers.sh)" >&2
    status=1
    continue
  fi
  while IFS=: read -r line target; do
    to=$(dirname "$target")
    [[ $to == "$folder" ]] && continue
    if [[ " ${allowed[$folder]} " != *" $to "* ]]; then
      echo "check-layers: $file:$line: $folder may not include $target" >&2
      status=1
    fi
  done < <(grep -n '^#include "' "$file" | sed -E 's/^([0-9]+):#include "([^"]+)".*/\1:\2/')
  if [[ " $toolkit_folders " != *" $folder "* ]]; then
    while IFS= read -r hit; do
      echo "check-layers: $file:${hit%%:*}: only the fronts include ${hit#*:}" >&2
      status=1
    done < <(grep -nE '^#include <(SDL|gtk/|gdk/|glib|gio/|X11/)' "$file" | sed -E 's/^([0-9]+):#include (<[^>]+>).*/\1:\2/')
  fi
done < <(find "$src" -name '*.cpp' -o -name '*.h' | sort)
exit "$status"
