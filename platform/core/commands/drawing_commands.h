// The host's commands for working on a drawing (files, drawing, editing, layers, view),
// whose rows sit in the host's command table.
#pragma once

namespace zvcore {

// OPEN, SAVE: DXF files; the drawing keeps the name it was opened or saved under.
void openCommand();
void saveCommand();
// LINE, PLINE: points until Enter, Close or Undo on the way.
void lineCommand();
void plineCommand();
// CIRCLE (centre, radius), ARC (three points), TEXT (position, height, text), POINT.
void circleCommand();
void arcCommand();
void textCommand();
void pointCommand();
// ERASE (Select objects, or the pickfirst set), SELECT (makes the pickfirst set).
void eraseCommand();
void selectCommand();
// UNDO, REDO: the last command's changes.
void undoCommand();
void redoCommand();
// LAYER: Make, Set, LOck, Unlock, ON, OFF until Enter.
void layerCommand();
// LIMITS: lower left and upper right corners, or ON/OFF for LIMCHECK.
void limitsCommand();
// ZOOM: Extents, or a Window by two corners.
void zoomCommand();

}  // namespace zvcore
