#pragma once

// Starts the application: finds the data root, creates the main window, opens the command-line argument
// and runs the event loop. Returns the exit code.
int runVornhald(int argc, char* argv[]);
