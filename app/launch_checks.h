// Checks made once, before the game starts, of what the environment hands it.
#pragma once

// Writes one line to standard error for each whole-number switch set to a
// value it does not take; false when there was any (the launch must stop:
// such a value never stands for the default).
bool mv_app_switches_valid();

// Makes the engine's writable path and tries to write in it; when either
// fails, says so once on standard error. The game runs on without saving.
void mv_app_check_writable_path();
