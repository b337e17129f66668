# What the scripts that play the real program share: the environment, the places to click in a window of 1136 x 640,
# and the steps from the start to the hub. Sourced from the project's root, on the display that the game is to use.

# Neither the developer's desktop, his speakers nor his keyring takes part, and a running game keeps its port.
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy DBUS_SESSION_BUS_ADDRESS=disabled: XMODIFIERS=@im=none LC_ALL=C.UTF-8
export KESTAL_PORT=0

patience=120
role_name=云长

# Places in a window of 1136 x 640.
login_button='568 480'
notice_button='568 503'
enter_button='568 540'
name_field='428 552'
random_button='620 542'
create_button='762 552'

# Set by the script: the game's data folder and log; `game` is the process of ./play, `window` the game's window.
data=
log=
game=
window=

fail() {
    tail -n 30 "$log" >&2
    echo "$(basename "$0"): $1" >&2
    exit 1
}

# Usage: await PATTERN [COMMAND...]. A screen takes no input while it fades, so the command is repeated until it works.
await() {
    local pattern=$1 deadline=$((SECONDS + patience)) polls=0
    shift
    until grep -q "$pattern" "$log"; do
        kill -0 "$game" 2>/dev/null || fail "the game ended before it logged '$pattern'"
        ((SECONDS < deadline)) || fail "the game did not log '$pattern' within $patience s"
        ((polls++ % 10)) || "${@:-true}"
        sleep 0.1
    done
}

# Usage: await_another PATTERN [COMMAND...]. As await, for one more line than the log has now.
await_another() {
    local pattern=$1 lines deadline=$((SECONDS + patience)) polls=0
    shift
    lines=$(grep -c "$pattern" "$log" || true)
    until (($(grep -c "$pattern" "$log") > lines)); do
        kill -0 "$game" 2>/dev/null || fail "the game ended before it logged '$pattern' again"
        ((SECONDS < deadline)) || fail "the game did not log '$pattern' again within $patience s"
        ((polls++ % 10)) || "${@:-true}"
        sleep 0.1
    done
}

sent() { echo "发送数据code=$1,"; }
received() { echo "收到数据.*,code=$1\$"; }

click() { xdotool mousemove --window "$window" $1 click 1; }

# Left to itself xdotool borrows a key for each such character, and may give it back before a busy game has read it.
put_name_on_keyboard() {
    local keys= index
    for ((index = 0; index < ${#role_name}; ++index)); do
        keys+=$(printf 'replace key <AD%02d> {[U%04X]};' $((index + 1)) "'${role_name:index:1}")
    done
    setxkbmap -print | sed "/xkb_symbols/s/};/$keys};/" | xkbcomp -w 0 - "$DISPLAY"
}

# Usage: launch [OPTION...]. Starts ./play with these options, in a process group of its own, and waits for its window.
launch() {
    : >"$log"
    # As from a terminal, which Ctrl+C and a hang-up reach: a command started in the background would ignore the one,
    # and the scripts started under nohup the other.
    setsid env --default-signal=INT,HUP ./play --data-dir "$data" "$@" >>"$log" 2>&1 &
    game=$!
    await_window
}

await_window() {
    local deadline=$((SECONDS + patience))
    until window=$(xdotool search --onlyvisible --class kestal 2>/dev/null); do
        kill -0 "$game" 2>/dev/null || fail "the game ended before it showed a window"
        ((SECONDS < deadline)) || fail "the game showed no window within $patience s"
        sleep 0.1
    done
    xdotool windowfocus "$window"
}

# Usage: start_game [OPTION...]. Launches the game and waits for its log-in button.
start_game() {
    launch "$@"
    await 开始游戏
}

pass_notice_and_enter() {
    click "$notice_button"
    click "$enter_button"
}

enter_server() {
    await "$(received 15004)" click "$login_button"
    await "$(sent 15005)" pass_notice_and_enter
}

submit_name() {
    click "$name_field"
    xdotool key --repeat 20 --repeat-delay 30 BackSpace
    xdotool type --delay 0 "$role_name"
    click "$create_button"
}

create_role() {
    await "$(received 1004)"
    await "$(received 1008)" click "$random_button"
    await "$(sent 1005)" submit_name
}

# The hub is the one screen that asks for the chapters.
await_hub() {
    await "$(received 2010)"
    if grep -q '^[0-9:.]* \(error\|warning\) ' "$log"; then fail "the game logged a fault"; fi
}

quit_by_keyboard() {
    local deadline=$((SECONDS + patience))
    while kill -0 "$game" 2>/dev/null; do
        ((SECONDS < deadline)) || fail "Esc and Return did not end the game"
        xdotool key --delay 600 Escape Return
    done
    wait "$game" || fail "the game ended with status $?"
    game=
}
