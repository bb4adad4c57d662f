# What the end-to-end tests know about the game's window, on top of the driver. Positions are those of the 640 x 480
# frame, which is the window's size on the tests' display.
. tests/support/window/driver.sh

SELECTED=4040ff # the colour of a highlighted item

explain_failure() {
    tail -n 20 "$scratch/errors"
}

# row_is_selected <y of the item's centre>
row_is_selected() {
    [[ $(pixels 0 "$1" 640 1) == *$SELECTED* ]]
}

# The wall is shaded only from side to side, so an empty column of it has one colour.
column_is_empty() {
    [ "$(pixels $(($1 * 16 + 8)) 200 1 32 | sort -u | wc -l)" = 1 ]
}

in_editor() {
    pixel_is 600 240 ffffff && ! pixel_is 256 240 ffffff
}

in_main_menu() {
    row_is_selected 314
}

in_pause_menu() {
    row_is_selected 208
}

not() {
    ! "$@"
}

# start_game <program>
start_game() {
    start_program "$1"
    find_window Drenchfall
    wait_until in_main_menu
}

# From the main menu.
quit_game() {
    xdotool key Escape
    expect_exit 0
}
