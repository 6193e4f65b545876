// SPDX-License-Identifier: MIT
#pragma once
// How the game's board looks on Form1: the frame, the rings, the targets'
// faces and the AN mode's table of the deal. Places are in millimetres of
// the form's design; the target centres go to Pos_X/Pos_Y (0 is the
// reference).

#include "forms/game.h"

namespace kirofen {

class Form;
class TextGrid;

class Board {
public:
    explicit Board(Form &form) : form_(form) {}
    // The form's text grid, which the AN mode's table is written in.
    void attachGrid(TextGrid &grid) { grid_ = &grid; }

    // Ring radii, target size and the centres of the reference and targets.
    void layOut();
    // The frame, its instruction, the click areas and the empty rings.
    void drawFrame();
    // One target face (box of colour code c with its mark) centred at x, y.
    void drawTarget(float c, float x, float y);
    // The colour mark of code c alone, centred at x, y, reaching `reach`
    // mm from the centre: black, edged white, to be read on any face.
    static void drawColourMark(float c, float x, float y, float reach, bool small = false);
    // Which of the colours the deals use the code has (0..9), as its red,
    // green and blue levels tell; -1 for one they do not use.
    static int colourOf(float c);

    // Every face and swatch also carries the mark of its colour, so that
    // the match can be found without telling the colours apart.
    bool colourMarks = false;
    void drawReference(int entry);
    void drawTargets(const Game::Board &targets);
    // The AN mode's table: the reference and every target's entry and swatch.
    void writeDealTable(const Game::Board &targets);
    // White over the table's swatches, a little larger than they are.
    void coverDealTable();

    float Ring_Ro = 0;
    float Ring_Ri = 0;
    float Half_Size = 0;

private:
    void drawSwatch(int label, float x, float c);

    Form &form_;
    TextGrid *grid_ = nullptr;
};

} // namespace kirofen
