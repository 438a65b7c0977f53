// The command stack: groups of commands, each with a global and a local name, looked up
// without case.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>
#include "core_services.h"
#include "names.h"
#include "zvcore_commands.h"
#include "zvcore_host.h"

ZVRX_DEFINE_MEMBERS(ZvEdCommand, ZvRxObject)
ZVRX_DEFINE_MEMBERS(ZvEdCommandStack, ZvRxObject)

namespace {

// Holds its own copies of the three names, so the strings passed at registration need not outlive
// the call. The pointers the name getters return last only as long as the command stays
// registered.
class RegisteredCommand : public ZvEdCommand {
 public:
  RegisteredCommand(std::wstring group, std::wstring global, std::wstring local, int flags,
                    ZvRxFunctionPtr function, int fcode)
      : group_(std::move(group)),
        global_(std::move(global)),
        local_(std::move(local)),
        flags_(flags),
        function_(function),
        fcode_(fcode) {}

  const wchar_t* globalName() const override { return global_.c_str(); }
  const wchar_t* localName() const override { return local_.c_str(); }
  const wchar_t* groupName() const override { return group_.c_str(); }
  int commandFlags() const override { return flags_; }
  ZvRxFunctionPtr functionAddr() const override { return function_; }
  int functionCode() const override { return fcode_; }

 private:
  std::wstring group_, global_, local_;
  int flags_;
  ZvRxFunctionPtr function_;
  int fcode_;
};

// What a typed name asks for once its prefixes are taken off.
struct TypedName {
  std::wstring name;
  bool globalOnly = false;
};

// Takes off at most two prefix characters: "_.LINE" and "._LINE" both give LINE with globalOnly
// set, ".LINE" gives LINE without it. The argument must not be null; lookupCmd checks that first.
TypedName parseTypedName(const wchar_t* typed) {
  TypedName parsed;
  std::wstring text = typed;
  // "_" asks for the global name and "." for the built-in command, in either order.
  // No command can be redefined here, so the built-in one is the only one.
  for (int i = 0; i < 2 && !text.empty() && (text[0] == L'_' || text[0] == L'.'); ++i) {
    if (text[0] == L'_') parsed.globalOnly = true;
    text.erase(0, 1);
  }
  parsed.name = text;
  return parsed;
}

class CommandStack : public ZvEdCommandStack {
 public:
  // Global names are unique across all groups, without regard to case, while local names are not
  // checked for duplicates. The command handed out through commandOut stays owned by the stack; on
  // failure the caller gets null there.
  int addCommand(const wchar_t* group, const wchar_t* globalName, const wchar_t* localName,
                 int flags, ZvRxFunctionPtr function, void*, int fcode, void*,
                 ZvEdCommand** commandOut) override {
    if (commandOut) *commandOut = nullptr;
    if (!group || !*group || !globalName || !*globalName || !function) {
      zvcoreReportProblem(L"A command was not registered: its group, name or function is missing.");
      return ZV_ERROR;
    }
    if (findGlobal(globalName)) {
      zvcoreReportProblem((L"The command " + zvcore::upperName(globalName) +
                           L" already exists and was not registered again.")
                              .c_str());
      return ZV_ERROR;
    }
    // A command without a local name answers to its global one in both searches of lookupCmd.
    const std::wstring local = localName && *localName ? localName : globalName;
    commands_.push_back(
        std::make_unique<RegisteredCommand>(group, globalName, local, flags, function, fcode));
    if (commandOut) *commandOut = commands_.back().get();
    return ZV_NORMAL;
  }

  int removeGroup(const wchar_t* group) override {
    if (!group || !hasGroup(group)) return ZV_ERROR;
    eraseIf([group](const RegisteredCommand& c) { return zvcore::sameName(c.groupName(), group); });
    return ZV_NORMAL;
  }

  int removeCmd(const wchar_t* group, const wchar_t* globalName) override {
    if (!group || !globalName) return ZV_ERROR;
    // The size before and after tells whether anything matched, since erasing reports nothing
    // itself.
    const size_t before = commands_.size();
    eraseIf([&](const RegisteredCommand& c) {
      return zvcore::sameName(c.groupName(), group) && zvcore::sameName(c.globalName(), globalName);
    });
    return commands_.size() < before ? ZV_NORMAL : ZV_ERROR;
  }

  // Local names are searched before global ones, so a local name hides another command's equal
  // global name unless "_" is typed. Among equal local names the one registered first wins. A name
  // made of prefixes alone, such as "_.", finds nothing.
  ZvEdCommand* lookupCmd(const wchar_t* typedName) const override {
    if (!typedName) return nullptr;
    const TypedName parsed = parseTypedName(typedName);
    if (parsed.name.empty()) return nullptr;
    if (!parsed.globalOnly) {
      for (const auto& command : commands_) {
        if (zvcore::sameName(command->localName(), parsed.name)) return command.get();
      }
    }
    return findGlobal(parsed.name);
  }

  bool hasGroup(const wchar_t* group) const override {
    return group && std::any_of(commands_.begin(), commands_.end(), [group](const auto& c) {
             return zvcore::sameName(c->groupName(), group);
           });
  }

  // Picks commands by where their function's address lies, not by group, so a module's commands
  // are found under whatever group they were registered. Returns the global names of those
  // removed.
  std::vector<std::wstring> removeCommandsOf(HMODULE module) {
    std::vector<std::wstring> names;
    eraseIf([&](const RegisteredCommand& c) {
      if (!zvcore::addressInModule(reinterpret_cast<const void*>(c.functionAddr()), module)) {
        return false;
      }
      // The name is copied while the command still exists. remove_if tests each element once, so
      // no name is listed twice.
      names.push_back(c.globalName());
      return true;
    });
    return names;
  }

  void removeAllBut(const wchar_t* group) {
    eraseIf(
        [group](const RegisteredCommand& c) { return !zvcore::sameName(c.groupName(), group); });
  }

 private:
  RegisteredCommand* findGlobal(const std::wstring& name) const {
    for (const auto& command : commands_) {
      if (zvcore::sameName(command->globalName(), name)) return command.get();
    }
    return nullptr;
  }

  // Destroys the matching commands, so pointers to them from lookupCmd or addCommand become
  // invalid. The others keep their order, which decides between equal local names.
  template <typename Predicate>
  void eraseIf(Predicate predicate) {
    commands_.erase(std::remove_if(commands_.begin(), commands_.end(),
                                   [&](const auto& c) { return predicate(*c); }),
                    commands_.end());
  }

  // In order of registration. Each command is allocated separately, so its address stays the same
  // when the vector grows or closes up after a removal.
  std::vector<std::unique_ptr<RegisteredCommand>> commands_;
};

// The host's commands are registered on first use, whoever asks first. The flag is never cleared,
// so commands removed later come back only through another call of registerHostCommands.
CommandStack& stack() {
  static CommandStack instance;
  // Set before registering: the registration looks the stack up again.
  static bool hostCommandsRegistered = false;
  if (!hostCommandsRegistered) {
    hostCommandsRegistered = true;
    zvcore::registerHostCommands();
  }
  return instance;
}

}  // namespace

namespace zvcore {

ZvEdCommandStack& commandStack() { return stack(); }

std::vector<std::wstring> removeCommandsOfModule(HMODULE module) {
  return stack().removeCommandsOf(module);
}

// zvcoreResetHost calls this after unloading the modules, so that their unload code still finds
// its commands, and then registers the host's commands again.
void removeModuleCommandGroups() { stack().removeAllBut(kHostCommandGroup); }

}  // namespace zvcore
