#!/usr/bin/env bash
# Regenerates every sound of the game from scratch into content/audio/<folder>/<name>.ogg.
# Effects are synthesised with sox; spoken lines come from tools/voice_lines.tsv through
# flite's voice "rms"; the music is composed and rendered by tools/make-music.py. Every clip
# is set to a loudness of its kind (EBU R128, measured with ffmpeg): voices -16 LUFS, effects
# -20 LUFS, music -24 LUFS, no peak above -1 dBFS. Noise is generated in sox's repeatable mode,
# so a rerun gives the same sounds.
#
#   tools/make-sounds.sh                    # Ogg Vorbis, 22050 Hz mono (music 44.1 kHz stereo)
#   SOUND_FORMAT=wav tools/make-sounds.sh   # 16-bit WAV instead, for a sox built without Vorbis
#   VOICE=slt tools/make-sounds.sh          # another of flite's voices for the spoken lines
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(dirname "$here")
out_dir="$root/content/audio"
table="$here/voice_lines.tsv"
ext=${SOUND_FORMAT:-ogg}
rate=22050
voice=${VOICE:-rms}
# A little slower than flite's own pace: unhurried for a small child.
voice_stretch=1.1
voice_lufs=-16
effect_lufs=-20
music_lufs=-24
peak_db=-1

packages="sox libsox-fmt-all flite espeak-ng ffmpeg fluidsynth fluid-soundfont-gm python3-mido python3-numpy"
for tool in sox flite espeak-ng ffmpeg fluidsynth; do
  command -v "$tool" >/dev/null || {
    echo "make-sounds: $tool is missing (apt-get install -y $packages)" >&2
    exit 1
  }
done
/usr/bin/python3 -c "import mido, numpy" 2>/dev/null || {
  echo "make-sounds: python3-mido or python3-numpy is missing (apt-get install -y $packages)" >&2
  exit 1
}
case $ext in
  ogg) out_fmt=() ;;
  wav) out_fmt=(-b 16 -e signed-integer) ;;
  *) echo "make-sounds: SOUND_FORMAT must be ogg or wav" >&2; exit 1 ;;
esac

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# -R: repeatable noise; -G: headroom so mixing and filtering never clip before the final
# normalise; -V1: report errors only.
s() { sox -R -G -V1 "$@"; }
t() { echo "$work/$1.wav"; }

# A synthesised source at the working rate, kept in floating point so a level set with
# `vol` cannot clip before the final normalise.
gen() { local name=$1; shift; sox -R -V1 -n -r $rate -c 1 -e floating-point -b 32 "$(t "$name")" "$@"; }

# Mixes the named intermediates; each argument is NAME or NAME@DELAY (seconds).
mix() {
  local name=$1; shift
  local inputs=() part src delay
  for part in "$@"; do
    src=${part%@*}
    delay=0
    [[ $part == *@* ]] && delay=${part#*@}
    s "$(t "$src")" "$(t "$src.d$delay")" pad "$delay" 0
    inputs+=("$(t "$src.d$delay")")
  done
  if ((${#inputs[@]} == 1)); then
    cp "${inputs[0]}" "$(t "$name")"
  else
    s -m "${inputs[@]}" "$(t "$name")"
  fi
}

# Plays the named intermediates one after another.
chain() { local name=$1; shift; local inputs=() p; for p in "$@"; do inputs+=("$(t "$p")"); done; s "${inputs[@]}" "$(t "$name")"; }

# Integrated loudness (LUFS) and true peak (dBFS) of a file, one line. A clip shorter than
# the meter's gating needs is measured played over and over for three seconds, which has the
# loudness of the clip itself.
loudness() {
  local times
  times=$(awk -v d="$(soxi -D "$1")" 'BEGIN { print int(3 / d) }')
  sox -V1 "$1" -t wav -e floating-point - repeat "$times" |
    ffmpeg -nostats -hide_banner -i - -af ebur128=peak=true -f null - 2>&1 |
    awk '$1 == "I:" { i = $2 } $1 == "Peak:" { p = $2 } END { print i, p }'
}

# The gain (dB) that brings a file to a loudness target, less where its peak would pass
# $peak_db.
gain_to() {
  local target=$1 file=$2 lufs peak
  read -r lufs peak <<<"$(loudness "$file")"
  awk -v t="$target" -v l="$lufs" -v p="$peak" -v m=$peak_db \
    'BEGIN { g = t - l; if (p + g > m) g = m - p; printf "%.2f", g }'
}

# Writes an intermediate as a game sound at a loudness target (effects' unless given).
# publish NAME DEST [LUFS]
publish() {
  local name=$1 dest=$2 target=${3:-$effect_lufs}
  mkdir -p "$out_dir/$(dirname "$dest")"
  s "$(t "$name")" -r $rate -c 1 "$(t "$name.mono")"
  s "$(t "$name.mono")" "${out_fmt[@]}" "$out_dir/$dest.$ext" gain "$(gain_to "$target" "$(t "$name.mono")")"
}

# A bell-like note: fundamental plus two soft overtones. sox's logarithmic fade falls
# 100 dB over its length, too fast for a bell, so it is stretched over 2.5 times the note
# (about 40 dB by the end of the note) and the note's last tenth is faded away.
# bell NAME LENGTH SEMITONES_FROM_A4
bell() {
  local f long
  f=$(awk -v n="$3" 'BEGIN { printf "%.2f", 440 * 2 ^ (n / 12) }')
  long=$(awk -v l="$2" 'BEGIN { print l * 2.5 }')
  s -n -r $rate -c 3 "$(t "$1")" synth "$long" sine "$f" sine "$(awk -v f="$f" 'BEGIN{print f*2}')" \
    sine "$(awk -v f="$f" 'BEGIN{print f*3.01}')" remix 1v0.7,2v0.22,3v0.08 \
    fade l 0.004 "$long" "$long" trim 0 "$2" fade q 0 "$2" "$(awk -v l="$2" 'BEGIN { print l / 10 }')"
}

# A plucked note with a little sine body under it, for the jingles.
# pluck NAME LENGTH SEMITONES_FROM_A4
pluck() {
  s -n -r $rate -c 2 "$(t "$1")" synth "$2" pluck "%$3" sine "%$3" remix 1v0.7,2v0.3 \
    fade q 0.005 "$2" "$2"
}

# Arpeggio: NAME TYPE(bell|pluck) STEP NOTE_LENGTH NOTE...; notes start STEP seconds apart.
arp() {
  local name=$1 kind=$2 step=$3 len=$4; shift 4
  local i=0 parts=() n
  for n in "$@"; do
    "$kind" "$name.n$i" "$len" "$n"
    parts+=("$name.n$i@$(awk -v i=$i -v s="$step" 'BEGIN{print i*s}')")
    i=$((i + 1))
  done
  # the mixer divides by the number of notes, though only two or three ever sound at once
  mix "$name.quiet" "${parts[@]}"
  s "$(t "$name.quiet")" "$(t "$name")" norm -1
}

# Every folder of content/audio is made here: none keeps a clip whose line has gone.
find "$out_dir" -mindepth 1 -maxdepth 1 -type d -exec rm -rf {} +

# ---------------------------------------------------------------- effects

# Soft click pop for buttons: a fast downward chirp with a breath of noise.
gen click.tone synth 0.1 sine 1500:350 fade q 0.002 0.1 0.085
gen click.air synth 0.03 pinknoise fade q 0.001 0.03 0.028 lowpass 3000 vol 0.25
mix click click.tone click.air
publish click floor/btn_press

# Gentle "bonk": two falling soft-square tones, low-passed so it is round, not harsh.
gen bonk.a synth 0.16 square 233:196 lowpass 900 fade h 0.005 0.16 0.04
gen bonk.b synth 0.30 square 175:147 lowpass 800 fade h 0.005 0.30 0.22
gen bonk.body synth 0.46 sine 98 fade h 0.005 0.46 0.42 vol 0.6
chain bonk.seq bonk.a bonk.b
mix bonk bonk.seq bonk.body
publish bonk floor/wrong

# Sliding door: a swelling, filtered rush of air, then a two-note welcome chime.
gen door.air synth 0.9 pinknoise sinc 250-2500 fade t 0.35 0.9 0.5 flanger 0 2 0 71 0.6
bell door.c1 0.9 19
bell door.c2 1.0 14
mix door door.air door.c1@0.55 door.c2@0.8
publish door floor/door_open

# Ding-dong: a high bell note then a lower one.
bell dd.ding 0.8 7
bell dd.dong 1.3 3
mix dingdong dd.ding dd.dong@0.45
publish dingdong floor/door_bell

# Pop for the shopping-list tablet: a quick upward chirp.
gen tpop.tone synth 0.1 sine 300:1400 fade q 0.003 0.1 0.06
gen tpop.air synth 0.02 whitenoise lowpass 4000 fade q 0.001 0.02 0.018 vol 0.3
mix tpop tpop.tone tpop.air
publish tpop floor/tablet_pop

# Plop into the basket: a dropping water-drop chirp with a small soft thud.
gen plop.tone synth 0.16 sine 900:180 fade q 0.003 0.16 0.1
gen plop.thud synth 0.12 brownnoise lowpass 300 fade l 0.002 0.12 0.11 vol 0.8
mix plop plop.tone plop.thud@0.07
publish plop floor/item_fall

# Twinkle for the menu: a rising run of high bells with a light echo.
arp menu.run bell 0.07 0.45 27 31 34 39 43
s "$(t menu.run)" "$(t menu)" echo 0.8 0.7 90 0.3
publish menu floor/menu_sparkle

# Rolling wheels: low rumble pulsed at a whole number of cycles so the clip loops.
gen walk.rumble synth 0.5 brownnoise lowpass 500 highpass 60 tremolo 12 70
gen walk.tick synth 0.5 square 24 lowpass 180 vol 0.25
mix walk.raw walk.rumble walk.tick
s "$(t walk.raw)" "$(t walk)" fade q 0.01 0.5 0.01
publish walk floor/walk

# Loader: a short cheerful up-and-down run.
arp loading pluck 0.11 0.5 3 7 10 15 10 15
publish loading loader/loading

# Studio jingle, two seconds: a bouncy tune over a plucked bass, ending on a bright chord.
arp jingle.tune pluck 0.16 0.45 3 7 10 12 10 7 10 15
arp jingle.bass pluck 0.32 0.6 -21 -14 -16 -9
bell jingle.c1 0.75 15
bell jingle.c2 0.75 19
bell jingle.c3 0.75 22
mix jingle.chord jingle.c1 jingle.c2 jingle.c3
s "$(t jingle.chord)" "$(t jingle.chord.n)" norm -1
mix jingle.raw jingle.tune jingle.bass jingle.chord.n@1.25
sox -R -V1 "$(t jingle.raw)" "$(t jingle)" trim 0 2.0 compand 0.01,0.2 -60,-60,-20,-10,0,-6 fade q 0 2.0 0.15
publish jingle intro/jingle

# Play button: a rounder, slightly longer pop than the tablet's.
gen play.tone synth 0.12 sine 250:1100 fade h 0.003 0.12 0.07
gen play.ring synth 0.18 sine 1320 fade h 0.002 0.18 0.16 vol 0.35
mix play play.tone play.ring@0.04
publish play title/play

# Bright ding for a ticked list row.
bell tick.a 0.6 34
bell tick.b 0.6 46
mix tick tick.a tick.b
publish tick shelf/tick

# Party: a wobbling party horn and a crackle of confetti.
gen horn.tone synth 0.7 sawtooth 330:520 tremolo 18 35 lowpass 2200 fade q 0.02 0.7 0.2
gen horn.kazoo synth 0.7 square 662:1040 lowpass 1800 fade q 0.02 0.7 0.2 vol 0.3
gen confetti.pop synth 0.05 whitenoise highpass 1500 fade l 0.001 0.05 0.045
gen confetti.tail synth 0.9 whitenoise highpass 3000 tremolo 31 90 fade h 0.005 0.9 0.85 vol 0.35
mix party horn.tone horn.kazoo confetti.pop@0.55 confetti.pop@0.62 confetti.pop@0.7 confetti.tail@0.6
publish party shelf/party

# Soft boop for the pulsing hint.
gen boop synth 0.16 sine 560:420 fade h 0.01 0.16 0.1
publish boop shelf/blink

# Star sparkle: a falling shower of high bells.
arp star.run bell 0.05 0.4 46 41 43 38 39 34
gen star.air synth 0.5 whitenoise highpass 6000 fade t 0.05 0.5 0.4 vol 0.12
mix star.raw star.run star.air
s "$(t star.raw)" "$(t star)" echo 0.8 0.6 70 0.25
publish star shelf/star_fx

# Flying whoosh: a quick swell of filtered air.
gen whoosh.air synth 0.5 pinknoise sinc 400-3500 fade q 0.18 0.5 0.3 flanger 0 3 0 71 1
publish whoosh.air shelf/whoosh

# Tiny tick for any tap.
gen tap synth 0.1 sine 2400:1600 fade l 0.001 0.1 0.098
publish tap ui/tap

# Music: a composed piece for each area, rendered with real instrument samples, kept at
# 44.1 kHz stereo. Vorbis at quality 2 keeps the instruments clean at about 90 kbit/s.
/usr/bin/python3 "$here/make-music.py" "$work/music"
publish_music() {
  local src=$work/music/$1.wav dest=$out_dir/$2.$ext quality=()
  [[ $ext == ogg ]] && quality=(-C 2)
  mkdir -p "$(dirname "$dest")"
  s "$src" "${out_fmt[@]}" "${quality[@]}" "$dest" gain "$(gain_to $music_lufs "$src")"
}
publish_music title title/music
for area in floor department checkout rewards; do publish_music "$area" "music/$area"; done

# ---------------------------------------------------------------- checkout

# Scanner beep: one short clean high tone, the sound every till makes.
gen beep synth 0.16 sine 1760 fade h 0.004 0.16 0.02
publish beep checkout/beep

# PIN key: a soft plastic click with a tiny pitched body.
gen key.click synth 0.05 pinknoise highpass 1200 fade l 0.001 0.05 0.045 vol 0.4
gen key.tone synth 0.12 sine 880:660 fade h 0.003 0.12 0.08
mix key key.click key.tone
publish key checkout/key

# Receipt printer: a fast buzzing chatter that rises a little.
gen printer.buzz synth 1.1 square 110:150 lowpass 1600 tremolo 22 80 fade q 0.03 1.1 0.15 vol 0.5
gen printer.air synth 1.1 pinknoise sinc 800-4000 tremolo 22 60 fade q 0.03 1.1 0.15 vol 0.3
mix printer printer.buzz printer.air
publish printer checkout/printer

# Claps: bursts of filtered noise at a quick, uneven rhythm, with a few hands more.
for k in 0 1 2; do
  gen "clap.$k" synth 0.09 whitenoise sinc 900-5000 fade l 0.001 0.09 0.08
done
mix claps clap.0@0 clap.1@0.04 clap.2@0.2 clap.0@0.23 clap.1@0.42 clap.2@0.44 clap.0@0.63 \
  clap.1@0.66 clap.2@0.85 clap.0@0.87 clap.1@1.06 clap.2@1.3
publish claps checkout/claps

# Card in: a short slide up into the slot and a soft click.
gen cardin.slide synth 0.3 pinknoise sinc 1500-6000 fade q 0.05 0.3 0.1 vol 0.6
gen cardin.click synth 0.05 sine 1200:700 fade h 0.002 0.05 0.04
mix cardin cardin.slide cardin.click@0.27
publish cardin checkout/card_in

# ---------------------------------------------------------------- voices

# flite, trimmed of lead-in and tail, with long pauses inside a line shortened.
speak() {
  local name=$1 text=$2
  flite -voice "$voice" --setf duration_stretch=$voice_stretch -t "$text" -o "$(t "$name.raw")"
  # a hair of fade at both ends so a clip never starts or stops on a click
  s "$(t "$name.raw")" -r $rate "$(t "$name.trim")" \
    silence -l 1 0.02 0.5% -1 0.3 0.5% reverse silence 1 0.02 0.5% reverse
  s "$(t "$name.trim")" "$(t "$name")" fade q 0.01 0 0.03
}

while IFS=$'\t' read -r folder name text; do
  [[ -z $folder || $folder == \#* ]] && continue
  [[ -n $name && -n $text ]] || { echo "make-sounds: bad line in voice_lines.tsv: $folder" >&2; exit 1; }
  speak "v.$folder.$name" "$text"
  publish "v.$folder.$name" "$folder/$name" $voice_lufs
done <"$table"

# ---------------------------------------------------------------- kitchen
# A soft "plop" as food lands on the dish: a falling sine with a little body thump.
gen kplace.tone synth 0.14 sine 900:260 fade q 0.003 0.14 0.11
gen kplace.body synth 0.18 sine 140:90 fade h 0.004 0.18 0.15 vol 0.7
mix kplace kplace.tone kplace.body
publish kplace kitchen/place
# Steam: a breathy, slowly rising hiss.
gen ksteam synth 1.2 pinknoise highpass 2500 lowpass 7000 fade q 0.3 1.2 0.6 tremolo 3 30 vol 0.5
publish ksteam kitchen/steam
# Wrapping paper: crackles of filtered noise.
gen kwrap.a synth 0.5 brownnoise highpass 1200 tremolo 23 90 fade q 0.02 0.5 0.2
gen kwrap.b synth 0.4 whitenoise bandpass 3000 800 tremolo 31 95 fade q 0.02 0.4 0.2 vol 0.6
mix kwrap kwrap.a kwrap.b@0.25
publish kwrap kitchen/wrap
# A light switching on: a bright rising shimmer.
arp klight bell 0.06 0.5 12 16 19 24
publish klight kitchen/light

# ---------------------------------------------------------------- vegetable market
# A vegetable landing in the basket: a soft woody knock.
gen mdrop.tone synth 0.12 sine 520:180 fade q 0.002 0.12 0.1
gen mdrop.body synth 0.2 brownnoise lowpass 600 fade h 0.002 0.2 0.17 vol 0.6
mix mdrop mdrop.tone mdrop.body
publish mdrop market/drop
# The bill machine's key: a short, friendly two-tone beep.
gen mbeep.a synth 0.07 sine 1320 fade q 0.003 0.07 0.02
gen mbeep.b synth 0.09 sine 1760 fade q 0.003 0.09 0.04
chain mbeep mbeep.a mbeep.b
publish mbeep market/beep
# A list entry's pair of ticks is complete: a little rising ding-ding.
arp mring bell 0.09 0.5 12 19
publish mring market/ring
# The bill prints: a quick rising zip of paper noise.
gen mprint synth 0.5 whitenoise bandpass 2400 1200 tremolo 40 80 fade q 0.02 0.5 0.15 vol 0.6
publish mprint market/print

# ---------------------------------------------------------------- candy shop and drinks
# Sweets pouring into a pack: quick bright ticks over a soft rattle.
gen cpour.rattle synth 1.4 whitenoise bandpass 4200 1500 tremolo 17 80 fade q 0.05 1.4 0.5 vol 0.5
arp cpour.ticks bell 0.09 0.12 19 24 21 26 23 28 24 31
mix cpour cpour.rattle cpour.ticks@0.1
publish cpour candy/pour
# A sparkle: a high, quick run of bells.
arp csparkle bell 0.05 0.35 24 28 31 36
publish csparkle candy/sparkle
# The vending mechanism: a low whirr that winds down, then a thunk.
gen dvend.whirr synth 1.0 sawtooth 110:70 lowpass 600 tremolo 24 60 fade q 0.05 1.0 0.3 vol 0.6
gen dvend.thunk synth 0.25 sine 120:55 fade h 0.004 0.25 0.2
mix dvend dvend.whirr dvend.thunk@0.9
publish dvend drinks/vend
# The machine's flap door: a short swish and a soft knock.
gen ddoor.swish synth 0.3 pinknoise bandpass 1800 900 fade q 0.05 0.3 0.2 vol 0.6
gen ddoor.knock synth 0.12 sine 300:160 fade h 0.003 0.12 0.1
mix ddoor ddoor.swish ddoor.knock@0.22
publish ddoor drinks/door

# Children cheering: several "yay"s at different pitches and moments over a crowd rush and
# rising squeals.
i=0
for pv in "95 150 en-us+f2" "80 130 en-us+f3" "99 170 en-us+f4" "70 120 en-us+f5" "88 160 en+f3"; do
  read -r p sp v <<<"$pv"
  espeak-ng -v "$v" -s "$sp" -p "$p" -w "$(t "cheer.y$i.raw")" "Yaaay!"
  s "$(t "cheer.y$i.raw")" -r $rate "$(t "cheer.y$i")" silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse
  i=$((i + 1))
done
gen cheer.crowd synth 1.9 pinknoise sinc 700-3200 tremolo 6.3 45 tremolo 9.7 30 fade t 0.15 1.9 0.9 vol 0.5
gen cheer.sq1 synth 0.7 sine 620:1100 tremolo 7 40 fade q 0.05 0.7 0.3 vol 0.25
gen cheer.sq2 synth 0.6 sine 760:1300 tremolo 8 40 fade q 0.05 0.6 0.3 vol 0.25
mix cheer.raw cheer.crowd cheer.y0@0.05 cheer.y1@0.15 cheer.y2@0.3 cheer.y3@0.4 cheer.y4@0.55 \
  cheer.sq1@0.2 cheer.sq2@0.6
s "$(t cheer.raw)" "$(t cheer)" trim 0 2.0 fade q 0 2.0 0.4
publish cheer shelf/cheer

# ---------------------------------------------------------------- prize wheel and toy chart
# The wheel's ratchet: one click each time a sector passes the pointer, spaced along the
# wheel's own eased turn (ten turns and up to a sector more in eleven seconds), so the clicks
# race and then slow to the stop.
gen wtick synth 0.035 square 1900:900 lowpass 3500 fade l 0.001 0.035 0.03 vol 0.6
ticks=()
for k in $(seq 1 61); do
  ticks+=("wtick@$(awk -v k="$k" 'function s(p) { return p*p*p*(p*(6*p-15)+10) }
    BEGIN { lo = 0; hi = 1; for (i = 0; i < 40; i++) { m = (lo + hi) / 2; if (s(m) < k / 62) lo = m; else hi = m }
            printf "%.3f", lo * 11 }')")
done
mix wspin "${ticks[@]}"
s "$(t wspin)" "$(t wspin.n)" norm -1
publish wspin.n reward/wheel_spin

# The toy lands in the chart: a sparkle of bells under the spoken line.
arp nt.run bell 0.05 0.4 46 41 43 38 39 34
mix new_toy v.reward.new_toy@0.35 nt.run
publish new_toy reward/new_toy $voice_lufs

# The kinds of sound the mix tells apart: every spoken line is a voice, the music is music,
# everything else an effect.
{
  echo "# kind<TAB>clip, written by tools/make-sounds.sh; clips not listed are effects"
  echo -e "music\taudio/title/music.$ext"
  for area in floor department checkout rewards; do echo -e "music\taudio/music/$area.$ext"; done
  while IFS=$'\t' read -r folder name text; do
    [[ -z $folder || $folder == \#* ]] && continue
    echo -e "voice\taudio/$folder/$name.$ext"
  done <"$table"
} >"$out_dir/categories.txt"

count=$(find "$out_dir" -name "*.$ext" | wc -l)
size=$(du -sk "$out_dir" | cut -f1)
echo "make-sounds: $count sounds ($ext, $rate Hz mono, music 44.1 kHz stereo) in content/audio, ${size} KiB"
