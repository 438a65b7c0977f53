// Puts the host back as it started, for test hosts that must not depend on test order.
#include "command_line.h"
#include "core_services.h"
#include "host_variable.h"
#include "zvcore_host.h"
#include "zvcore_input.h"
#include "zvcore_journal.h"
#include "zvcore_documents.h"
#include "zvcore_selection.h"

void zvcoreResetHost() {
  zvcoreSetInteractiveSource(nullptr);
  zvcoreSetScriptSource(nullptr);
  // Modules first: their unload messages still find everything they registered.
  zvcore::unloadAllModules();
  zvcore::removeModuleCommandGroups();
  zvcore::registerHostCommands();
  zvcore::resetVariables();
  zvcoreResetSelection();
  zvcoreResetDocuments();
  zvcore::resetSysRegistry();
  zvcore::resetHostWindow();
  zvcore::resetToolbarState();
  zvcoreClearCommandJournal();
  zvcore::CommandLine::instance().clear();
}
