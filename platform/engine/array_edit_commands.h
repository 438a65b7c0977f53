// The array engine's array-editing commands: entering the edit state and closing it with
// the question whether to keep the changes.
#pragma once

namespace zvengine {

// The answer to "save the changes?": the task dialog's button ids, or the command line's.
enum class SaveAnswer { Save, Discard, KeepEditing };

void arrayEditCommand();
void arrayCloseCommand();

}  // namespace zvengine
