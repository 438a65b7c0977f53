// The host's command stack (groups of commands with global and local names) and the
// synchronous command call zvedCommandS.
#pragma once
#include "zvcore_result.h"
#include "zvcore_rx.h"
#include "zvexport.h"

// Registry key of the command stack.
#define MORV_REGISTERED_COMMANDS L"MORV_REGISTERED_COMMANDS"

// Command flags.
enum {
  ZV_CMD_MODAL = 0,
  ZV_CMD_USEPICKSET = 2  // the objects selected before the command stay selected for it
};

typedef void (*ZvRxFunctionPtr)();

// One registered command.
class ZV_CORE_API ZvEdCommand : public ZvRxObject {
  ZVRX_DECLARE_MEMBERS(ZvEdCommand);

  virtual const wchar_t* globalName() const = 0;
  virtual const wchar_t* localName() const = 0;
  virtual const wchar_t* groupName() const = 0;
  virtual int commandFlags() const = 0;
  virtual ZvRxFunctionPtr functionAddr() const = 0;
  virtual int functionCode() const = 0;
};

// The command stack, registered under MORV_REGISTERED_COMMANDS. Names are compared
// without case. Results are ZV_NORMAL or ZV_ERROR.
class ZV_CORE_API ZvEdCommandStack : public ZvRxObject {
  ZVRX_DECLARE_MEMBERS(ZvEdCommandStack);

  // Adds a command. Refused (ZV_ERROR, reported on the command line) when the group,
  // the global name or the function is missing, or when a command of that global name
  // exists already (in any group). An empty or missing local name makes the global name
  // the local one. uiContext and resourceHandle are accepted and not used; commandOut,
  // when not null, receives the command object (null when refused).
  virtual int addCommand(const wchar_t* group, const wchar_t* globalName, const wchar_t* localName,
                         int flags, ZvRxFunctionPtr function, void* uiContext = nullptr,
                         int fcode = -1, void* resourceHandle = nullptr,
                         ZvEdCommand** commandOut = nullptr) = 0;
  // Removes a whole group; ZV_ERROR when there is no such group.
  virtual int removeGroup(const wchar_t* group) = 0;
  virtual int removeCmd(const wchar_t* group, const wchar_t* globalName) = 0;
  // Looks a command up by the name as typed: a leading "_" asks for the global name,
  // a leading "." for the built-in command (both may be combined, "_." or "._");
  // otherwise the local name, then the global name.
  virtual ZvEdCommand* lookupCmd(const wchar_t* typedName) const = 0;
  virtual bool hasGroup(const wchar_t* group) const = 0;
};

// Runs a command synchronously. The arguments are (type, value) pairs ending with
// ZV_TYPE_END: ZV_TYPE_TEXT const wchar_t*, ZV_TYPE_SELSET the address of a zv_name,
// ZV_TYPE_SHORT int, ZV_TYPE_LONG int, ZV_TYPE_REAL double, ZV_TYPE_POINT the address
// of three doubles. The first text is the command's name; the rest answer its prompts
// in order. Arguments left when the command ended start the next command. Returns when
// the last command ended: ZV_NORMAL, ZV_ERROR (unknown command, a response a prompt
// refused, which ends the command) or ZV_CANCEL (a prompt was cancelled). When the
// arguments run out, further prompts are answered by the script or the user.
ZV_CORE_API int zvedCommandS(int type, ...);
