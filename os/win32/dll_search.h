// Where a program that lives in a folder it does not control (the game's) loads DLLs from.
#pragma once

// Restricts this process's DLL search to the system folder, so that a DLL of a system name that
// a mod loader or anyone else put into the program's folder is not loaded into it. Call it first
// thing in the entry point. Returns false where the system cannot restrict the search (Windows
// Vista or 7 without the update that added it); the process then goes on as before.
bool RestrictDllSearchToSystem();
