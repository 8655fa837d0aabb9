// The game reads its definitions once, when it starts: a change made while it runs is in the
// file and not yet in the game. The dialog says so once in each run of the game.
#pragma once

#include "patch/dialog_services.h"

// What the dialog keeps between presses. A run of the game ends at the first press that finds
// no game process running.
struct GameRunNotice {
  bool told = false;
};

// After a press: asks the dialog once whether the game runs, and tells the player when it does,
// the press changed a file (`changed`) and nothing was told in this run yet.
void NoteGameRun(DialogServices& dialog, bool changed, GameRunNotice& notice);

// Whether a game process runs from the current folder, the dialog's game folder: one look.
bool GameRunsHere();
