/*
 * Keeps the player's message in step with the game's runs.
 */
#include "patch/game_run_notice.h"

#include "os/game_processes.h"
#include "patch/texts.h"

void NoteGameRun(DialogServices& dialog, bool changed, GameRunNotice& notice) {
  if (!dialog.GameRunning()) {
    notice.told = false;
    return;
  }
  // An unchanged press leaves `told` alone, so a later changing one still tells.
  if (!changed || notice.told) return;
  notice.told = true;
  dialog.ShowInformation(Text(TextId::GameRunningMessage));
}

bool GameRunsHere() { return !FindGameProcesses(u".").empty(); }
