#pragma once

class Output;

// Each family of pictures the game loads; every function writes its files through Output.
void writeBackgrounds(Output& out);
void writeCrests(Output& out);
void writeStadiums(Output& out);
void writeEmblems(Output& out);
void writeIcons(Output& out);
void writeCursor(Output& out);
