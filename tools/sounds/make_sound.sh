#!/usr/bin/env bash
# Synthesises one of the game's sounds with sox and encodes it as MP3 with lame.
# Usage: make_sound.sh NAME OUT.mp3
# Reproducible: sox runs in repeatable mode (-R, fixed seeds for pluck and noise) without dither (-D),
# and lame gets no replay-gain scan, so the same script always yields the same bytes.
set -euo pipefail

name=$1
out=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

RATE=44100
SOX=(sox -R -D -V1)
parts=()   # every rendered layer chunk of the sound being made

# Semitones from A4 (440 Hz) for a note name such as C4, F#5 or Bb3.
semis() {
  awk -v n="$1" 'BEGIN {
    base["C"]=0; base["D"]=2; base["E"]=4; base["F"]=5; base["G"]=7; base["A"]=9; base["B"]=11
    l = substr(n, 1, 1); rest = substr(n, 2); acc = 0
    if (substr(rest, 1, 1) == "#") { acc = 1; rest = substr(rest, 2) }
    else if (substr(rest, 1, 1) == "b") { acc = -1; rest = substr(rest, 2) }
    printf "%d", base[l] + acc + 12 * (rest - 4) - 9 }'
}

# layer TIMBRE LEN GAIN "SHAPE" "t:note[:vel] ..."
# Renders every note (times in seconds) with one sox process per chunk of notes: each note is a channel of
# the synth, shaped together, delayed to its start and summed. Chunks keep the delay buffers small.
layer() {
  local timbre=$1 len=$2 gain=$3 shape=$4 events=($5)
  local chunk=12 i
  for ((i = 0; i < ${#events[@]}; i += chunk)); do
    local group=("${events[@]:i:chunk}")
    local start=${group[0]%%:*}
    local tones=() delays=() mix=() k=1 ev
    for ev in "${group[@]}"; do
      IFS=: read -r t note vel <<<"$ev"
      tones+=("$timbre" "%$(semis "$note")")
      delays+=("$(awk -v a="$t" -v b="$start" 'BEGIN { printf "%.4f", a - b }')")
      mix+=("${k}v$(awk -v g="$gain" -v v="${vel:-1}" 'BEGIN { printf "%.4f", g * v }')")
      k=$((k + 1))
    done
    local part="$work/part${#parts[@]}.wav"
    local list
    list=$(IFS=,; echo "${mix[*]}")
    # shellcheck disable=SC2086
    "${SOX[@]}" -r $RATE -c ${#group[@]} -n -c 1 "$part" synth "$len" "${tones[@]}" $shape \
      delay "${delays[@]}" remix -m "$list" pad "$start"
    parts+=("$part")
  done
}

# noise_hits COLOUR LEN GAIN "SHAPE" "t[:vel] ..." : short noise bursts (card flicks, shakers).
noise_hits() {
  local colour=$1 len=$2 gain=$3 shape=$4 events=($5)
  local tones=() delays=() mix=() k=1 ev
  local start=${events[0]%%:*}
  for ev in "${events[@]}"; do
    IFS=: read -r t vel <<<"$ev"
    tones+=("$colour")
    delays+=("$(awk -v a="$t" -v b="$start" 'BEGIN { printf "%.4f", a - b }')")
    mix+=("${k}v$(awk -v g="$gain" -v v="${vel:-1}" 'BEGIN { printf "%.4f", g * v }')")
    k=$((k + 1))
  done
  local part="$work/part${#parts[@]}.wav" list
  list=$(IFS=,; echo "${mix[*]}")
  # shellcheck disable=SC2086
  "${SOX[@]}" -r $RATE -c ${#events[@]} -n -c 1 "$part" synth "$len" "${tones[@]}" $shape \
    delay "${delays[@]}" remix -m "$list" pad "$start"
  parts+=("$part")
}

# sweep WAVE FROM:TO LEN GAIN START "SHAPE" : one gliding tone.
sweep() {
  local part="$work/part${#parts[@]}.wav"
  # shellcheck disable=SC2086
  "${SOX[@]}" -r $RATE -c 1 -n "$part" synth "$3" "$1" "$2" $6 vol "$4" pad "$5"
  parts+=("$part")
}

# Mixes every layer, applies the final chain and encodes. LOOP (seconds, or 0) wraps the tail that rings
# past the end of a music loop onto its start, so that the loop joins without a gap.
finish() {
  local loop=$1 kbps=$2 post=$3
  local mixed="$work/mixed.wav" final="$work/final.wav"
  if [ ${#parts[@]} -eq 1 ]; then
    cp "${parts[0]}" "$mixed"
  else
    "${SOX[@]}" -m "${parts[@]}" "$mixed"
  fi
  # shellcheck disable=SC2086
  "${SOX[@]}" "$mixed" "$work/shaped.wav" $post
  if [ "$loop" != 0 ]; then
    "${SOX[@]}" "$work/shaped.wav" "$work/body.wav" trim 0 "$loop"
    "${SOX[@]}" "$work/shaped.wav" "$work/tail.wav" trim "$loop"
    "${SOX[@]}" -m "$work/body.wav" "$work/tail.wav" "$work/wrapped.wav"
    # Music sits below the effects, which mark the player's actions.
    "${SOX[@]}" "$work/wrapped.wav" -b 16 "$final" trim 0 "$loop" gain -n -5
  else
    "${SOX[@]}" "$work/shaped.wav" -b 16 "$final" gain -n -1.5
  fi
  lame --quiet --noreplaygain -b "$kbps" "$final" "$out"
}

# Expands a bar-wise description into timed events. Arguments: BEAT_SECONDS BEATS_PER_BAR then one word per
# bar, each a comma list of beat=note pairs, e.g. "0=E5,1=G5". Prints "t:note[:vel]" words.
bars() {
  local beat=$1 per=$2
  shift 2
  local b=0 bar
  for bar in "$@"; do
    awk -v bar="$bar" -v b="$b" -v beat="$beat" -v per="$per" 'BEGIN {
      n = split(bar, items, ",")
      for (i = 1; i <= n; i++) {
        if (items[i] == "-") continue
        split(items[i], kv, "=")
        printf "%.4f:%s%s ", (b * per + kv[1]) * beat, kv[2], (kv[3] != "" ? ":" kv[3] : "") } }'
    b=$((b + 1))
  done
}

# Chord tones (root position, given octave) for a chord name such as C, Am, F, G, Em, Dm, E.
chord_notes() {
  local root=$1 oct=$2
  case $root in
    C) echo "C$oct E$oct G$oct" ;;
    Am) echo "A$((oct - 1)) C$oct E$oct" ;;
    F) echo "F$((oct - 1)) A$((oct - 1)) C$oct" ;;
    G) echo "G$((oct - 1)) B$((oct - 1)) D$oct" ;;
    Em) echo "E$oct G$oct B$oct" ;;
    Dm) echo "D$oct F$oct A$oct" ;;
    E) echo "E$oct G#$oct B$oct" ;;
    Cmaj7) echo "C$oct E$oct G$oct B$oct" ;;
    Fmaj7) echo "F$((oct - 1)) A$((oct - 1)) C$oct E$oct" ;;
    Dm7) echo "D$oct F$oct A$oct C$((oct + 1))" ;;
    G7) echo "G$((oct - 1)) B$((oct - 1)) D$oct F$oct" ;;
    *) echo "make_sound: unknown chord $root" >&2; exit 1 ;;
  esac
}

root_note() {  # bass note of a chord at the given octave
  local r=${1%%m*}
  r=${r%%7*}
  echo "$r$2"
}

# Arpeggio, pad and bass events for a chord progression: BEAT PER PATTERN OCT chords...
arp_events() {
  local beat=$1 per=$2 pattern=$3 oct=$4
  shift 4
  local b=0 c
  for c in "$@"; do
    local tones=($(chord_notes "$c" "$oct")) hi
    hi=$(chord_notes "$c" $((oct + 1)))
    tones+=(${hi%% *})
    local i=0 idx
    for idx in $pattern; do
      awk -v t="$(((b * per * 2) + i))" -v beat="$beat" -v n="${tones[$idx]}" \
        'BEGIN { printf "%.4f:%s ", t * beat / 2, n }'
      i=$((i + 1))
    done
    b=$((b + 1))
  done
}

pad_events() {  # one sustained chord per bar: BEAT PER OCT chords...
  local beat=$1 per=$2 oct=$3
  shift 3
  local b=0 c n
  for c in "$@"; do
    for n in $(chord_notes "$c" "$oct"); do
      awk -v t="$b" -v per="$per" -v beat="$beat" -v n="$n" 'BEGIN { printf "%.4f:%s ", t * per * beat, n }'
    done
    b=$((b + 1))
  done
}

bass_events() {  # BEAT PER "beat beat ..." OCT chords...
  local beat=$1 per=$2 hits=$3 oct=$4
  shift 4
  local b=0 c h
  for c in "$@"; do
    local r
    r=$(root_note "$c" "$oct")
    for h in $hits; do
      awk -v t="$b" -v per="$per" -v beat="$beat" -v h="$h" -v n="$r" \
        'BEGIN { printf "%.4f:%s ", (t * per + h) * beat, n }'
    done
    b=$((b + 1))
  done
}

beat_times() {  # BEAT PER BARS "offsets" [vel]: one event per offset per bar
  local beat=$1 per=$2 nbars=$3 offs=$4 vel=${5:-1} b o
  for ((b = 0; b < nbars; b++)); do
    for o in $offs; do
      awk -v t="$b" -v per="$per" -v beat="$beat" -v o="$o" -v v="$vel" \
        'BEGIN { printf "%.4f:%s ", (t * per + o) * beat, v }'
    done
  done
}

case $name in
  theme)
    # Bet games: a light, cheerful loop in C major at 120 bpm, sixteen bars (32 s) ending on G so that it
    # leads back into the opening C.
    beat=0.5
    prog=(C Am F G C Am F G F G Em Am Dm G C G)
    layer pluck 1.2 0.30 "lowpass 3500" "$(arp_events $beat 4 "0 1 2 3 2 1 2 1" 4 "${prog[@]}")"
    layer triangle 2.3 0.09 "fade h 0.4 2.3 1.0 lowpass 1800" "$(pad_events $beat 4 4 "${prog[@]}")"
    layer pluck 0.9 0.55 "lowpass 900" "$(bass_events $beat 4 "0 2 3" 2 "${prog[@]}")"
    melody=$(bars $beat 4 \
      0=E5,1=D5,1.5=C5,2=E5,3=G5 0=A5,1=G5,2=E5,3=C5 0=F5,1=A5,2=G5,3=F5 0=D5,1=E5,2=D5,3=B4 \
      0=E5,1=G5,2=C6,3.5=B5 0=A5,1=E5,2=C6,3=A5 0=A5,1=G5,2=F5,3=C5 0=D5,1.5=G5,2=B4,3=D5 \
      0=C6,1=A5,2=F5,3=A5 0=B5,1=G5,2=D5,3=G5 0=G5,1=E5,2=B4,3=E5 0=C6,1=B5,2=A5,3=E5 \
      0=F5,1=A5,2=D6,3=C6 0=B5,1=A5,2=G5,3=D5 0=E5,1=G5,2=C6 0=D5,1=B4,2=G4,3=B4)
    layer sine 0.7 0.26 "fade h 0.02 0.7 0.45" "$melody"
    layer sine 0.5 0.07 "fade h 0.01 0.5 0.4" "$(bars $beat 4 \
      0=E6,1=D6,1.5=C6,2=E6,3=G6 0=A6,1=G6,2=E6,3=C6 0=F6,1=A6,2=G6,3=F6 0=D6,1=E6,2=D6,3=B5 \
      0=E6,1=G6,2=C7,3.5=B6 0=A6,1=E6,2=C7,3=A6 0=A6,1=G6,2=F6,3=C6 0=D6,1.5=G6,2=B5,3=D6 \
      0=C7,1=A6,2=F6,3=A6 0=B6,1=G6,2=D6,3=G6 0=G6,1=E6,2=B5,3=E6 0=C7,1=B6,2=A6,3=E6 \
      0=F6,1=A6,2=D7,3=C7 0=B6,1=A6,2=G6,3=D6 0=E6,1=G6,2=C7 0=D6,1=B5,2=G5,3=B5)"
    noise_hits whitenoise 0.05 0.10 "highpass 7000 fade l 0 0.05 0.045" "$(beat_times $beat 4 16 "0.5 1.5 2.5 3.5")"
    layer sine 0.18 0.50 "fade l 0 0.18 0.16" "$(bass_events $beat 4 "0 2" 2 C C C C C C C C C C C C C C C C)"
    finish 32 128 "remix 1 1 reverb 30 50 70 100 8"
    ;;
  quest)
    # Daily challenges: a calmer, music-box loop in A minor at 90 bpm, twelve bars (32 s) ending on E.
    beat=0.6666667
    prog=(Am F C G Am F G Em Dm F Am E)
    layer sine 0.9 0.20 "fade l 0.005 0.9 0.85" "$(arp_events $beat 4 "0 2 1 2 3 2 1 2" 5 "${prog[@]}")"
    layer sine 0.6 0.05 "fade l 0.005 0.6 0.55" "$(arp_events $beat 4 "0 2 1 2 3 2 1 2" 6 "${prog[@]}")"
    layer triangle 3.1 0.10 "fade h 0.8 3.1 1.4 lowpass 1200" "$(pad_events $beat 4 4 "${prog[@]}")"
    layer pluck 1.6 0.50 "lowpass 700" "$(bass_events $beat 4 "0 2.5" 2 "${prog[@]}")"
    layer pluck 1.4 0.34 "lowpass 3200" "$(bars $beat 4 \
      0=E5,2=C5,3=A4 0=F5,1=E5,2=C5 0=E5,2=G5,3=E5 0=D5,2=B4 \
      0=C5,1=E5,2=A5,3=G5 0=F5,2=A5,3=C6 0=B5,1=A5,2=G5,3=D5 0=E5,2=G5 \
      0=F5,1=A5,2=D5 0=C5,1=A4,2=F5,3=E5 0=E5,1=C5,2=A4 0=B4,2=G#4,3=B4)"
    finish 32 128 "remix 1 1 reverb 50 50 90 100 20"
    ;;
  button_ok)
    # Confirm: a bright rising two-note blip.
    layer sine 0.09 0.8 "fade l 0.002 0.09 0.07" "0:E6 0.06:B6"
    layer square 0.06 0.08 "fade l 0.002 0.06 0.05 lowpass 4000" "0:E6 0.06:B6"
    finish 0 96 ""
    ;;
  button_close)
    # Close or cancel: the same voice falling, softer and lower.
    layer sine 0.10 0.8 "fade l 0.002 0.10 0.08" "0:G5 0.07:D5"
    layer triangle 0.08 0.2 "fade l 0.002 0.08 0.06" "0:G5 0.07:D5"
    finish 0 96 "lowpass 3000"
    ;;
  button_prop)
    # A prop: a quick magical upward swish with a sparkle on top.
    sweep sine 500:1900 0.28 0.6 0 "fade q 0.02 0.28 0.12 tremolo 22 40"
    layer sine 0.35 0.35 "fade l 0.002 0.35 0.33" "0.12:E7 0.16:B6 0.2:G#7"
    finish 0 96 "reverb 20"
    ;;
  deal_init)
    # A new deal: a riffle of many cards snapping down one after another.
    noise_hits whitenoise 0.045 0.9 "band 2600 1800 fade l 0.001 0.045 0.04" "$(awk 'BEGIN {
      for (i = 0; i < 16; i++) printf "%.4f:%.3f ", i * 0.045 + (i % 3) * 0.004, 0.6 + 0.4 * ((i * 7) % 5) / 4 }')"
    noise_hits pinknoise 0.12 0.4 "lowpass 900 fade l 0.002 0.12 0.1" "0.74:1"
    finish 0 96 ""
    ;;
  flip)
    # Drawing from the stock: one crisp card flick.
    noise_hits whitenoise 0.06 1 "band 3200 2000 fade l 0.001 0.06 0.055" "0:1"
    noise_hits pinknoise 0.04 0.5 "lowpass 1500 fade l 0.001 0.04 0.035" "0.012:1"
    finish 0 96 ""
    ;;
  flip_back)
    # The drawn pile turned back: a soft swoosh that sweeps down, ending in a tap.
    noise_hits pinknoise 0.35 1 "band 1800 1400 fade q 0.18 0.35 0.16" "0:1"
    noise_hits whitenoise 0.05 0.5 "band 2500 1500 fade l 0.001 0.05 0.045" "0.3:1"
    finish 0 96 ""
    ;;
  move)
    # A card placed on a column: a short woody tap.
    noise_hits pinknoise 0.05 0.9 "lowpass 2200 fade l 0.001 0.05 0.045" "0:1"
    sweep sine 320:140 0.07 0.5 0 "fade l 0.001 0.07 0.06"
    finish 0 96 ""
    ;;
  nomove)
    # A refused move: a dull low double bonk.
    layer square 0.12 0.35 "fade l 0.003 0.12 0.1 lowpass 700" "0:E3 0.13:C3"
    layer sine 0.12 0.6 "fade l 0.003 0.12 0.1" "0:E3 0.13:C3"
    finish 0 96 ""
    ;;
  foundation)
    # A card home on a foundation: a clear bell ding.
    layer sine 0.7 0.8 "fade l 0.002 0.7 0.68" "0:C6"
    layer sine 0.5 0.25 "fade l 0.002 0.5 0.48" "0:C7"
    layer sine 0.4 0.15 "fade l 0.002 0.4 0.38" "0:G7"
    noise_hits whitenoise 0.02 0.15 "highpass 5000 fade l 0 0.02 0.018" "0:1"
    finish 0 96 "reverb 25"
    ;;
  coin)
    # Coins added: a little cascade of metallic pings.
    layer square 0.18 0.25 "fade l 0.002 0.18 0.16 lowpass 6000" "0:B5 0.07:E6 0.16:B5 0.23:E6 0.32:G#6"
    layer sine 0.30 0.6 "fade l 0.002 0.30 0.28" "0:B6 0.07:E7 0.16:B6 0.23:E7 0.32:G#7"
    finish 0 96 "reverb 15"
    ;;
  gem)
    # Diamonds added: a glassy upward shimmer.
    layer sine 0.6 0.55 "fade l 0.002 0.6 0.58" "0:C6 0.05:E6 0.10:G6 0.15:C7 0.20:E7 0.25:G7"
    layer triangle 0.4 0.12 "fade l 0.002 0.4 0.38" "0:C7 0.05:E7 0.10:G7 0.15:C8"
    finish 0 96 "tremolo 14 30 reverb 40"
    ;;
  small_win)
    # A won game: a short major fanfare.
    layer pluck 0.9 0.6 "" "0:C5 0.12:E5 0.24:G5 0.40:C6"
    layer triangle 0.9 0.35 "fade h 0.01 0.9 0.5" "0.40:C5 0.40:E5 0.40:G5"
    layer sine 0.9 0.3 "fade l 0.005 0.9 0.85" "0.40:C6"
    finish 0 112 "reverb 35"
    ;;
  mega_win)
    # Every card home: a bigger brass-like fanfare with a held chord and sparkles.
    layer sawtooth 0.22 0.25 "fade h 0.01 0.22 0.1 lowpass 2500" "0:G4 0.18:C5 0.36:E5 0.54:G5"
    layer sawtooth 1.6 0.22 "fade h 0.02 1.6 1.0 lowpass 2200" "0.72:C5 0.72:E5 0.72:G5 0.72:C4"
    layer pluck 1.6 0.5 "" "0:G5 0.18:C6 0.36:E6 0.54:G6 0.72:C7"
    layer sine 0.4 0.25 "fade l 0.002 0.4 0.38" "$(awk 'BEGIN {
      split("C7 E7 G7 C8 G7 E7 C8 G7", n, " "); for (i = 1; i <= 8; i++) printf "%.3f:%s ", 0.8 + i * 0.11, n[i] }')"
    finish 0 128 "remix 1 1 reverb 45 50 80 100 15"
    ;;
  level_up)
    # A new level: a rising power-up sweep that lands on a bright chord.
    sweep triangle 300:1200 0.45 0.35 0 "fade q 0.02 0.45 0.05"
    layer pluck 0.8 0.5 "" "0.05:C5 0.12:E5 0.19:G5 0.26:C6 0.33:E6 0.40:G6"
    layer sine 0.9 0.28 "fade l 0.01 0.9 0.8" "0.45:C6 0.45:E6 0.45:G6"
    finish 0 112 "reverb 30"
    ;;
  bonus)
    # A coin bonus: a bouncy "ta-da-da-daa" jingle.
    layer pluck 0.5 0.55 "" "0:G5 0.10:G5 0.20:A5 0.36:C6"
    layer square 0.2 0.12 "fade l 0.003 0.2 0.18 lowpass 3500" "0:G5 0.10:G5 0.20:A5"
    layer sine 0.7 0.35 "fade l 0.003 0.7 0.65" "0.36:C6 0.36:E6"
    finish 0 96 "reverb 20"
    ;;
  *)
    echo "make_sound: unknown sound '$name'" >&2
    exit 1
    ;;
esac
