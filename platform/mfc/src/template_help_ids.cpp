// Walks an extended dialog template (DLGTEMPLATEEX and its DLGITEMTEMPLATEEX items) for
// the help ids of the dialog and its controls.
#include "template_help_ids.h"
#include <cstdint>

namespace {
class TemplateReader {
public:
    explicit TemplateReader(const void* start) : m_at((const std::uint8_t*)start) {}
    WORD word() { return take<WORD>(); }
    DWORD dword() { return take<DWORD>(); }
    void skip(size_t bytes) { m_at += bytes; }
    // A name or an ordinal: 0x0000 none, 0xFFFF then an ordinal, else a terminated text.
    void skipNameOrOrdinal()
    {
        WORD first = word();
        if (first == 0xFFFF)
            word();
        else if (first != 0)
            skipText();
    }
    void skipText()
    {
        while (word() != 0) {
        }
    }
    void alignToDword() { m_at = (const std::uint8_t*)(((std::uintptr_t)m_at + 3) & ~(std::uintptr_t)3); }

private:
    template <class T>
    T take()
    {
        T value;
        memcpy(&value, m_at, sizeof(T));
        m_at += sizeof(T);
        return value;
    }
    const std::uint8_t* m_at;
};

void giveHelpId(HWND window, DWORD helpId)
{
    if (window && helpId && ::GetWindowContextHelpId(window) == 0) ::SetWindowContextHelpId(window, helpId);
}
} // namespace

void applyTemplateHelpIds(HWND dialog, const DLGTEMPLATE* dialogTemplate)
{
    TemplateReader reader(dialogTemplate);
    WORD version = reader.word();
    WORD signature = reader.word();
    if (version != 1 || signature != 0xFFFF) return; // only extended templates carry help ids
    giveHelpId(dialog, reader.dword());
    reader.dword(); // extended style
    DWORD style = reader.dword();
    WORD itemCount = reader.word();
    reader.skip(4 * sizeof(short));
    reader.skipNameOrOrdinal(); // menu
    reader.skipNameOrOrdinal(); // class
    reader.skipText();          // title
    if (style & (DS_SETFONT | DS_SHELLFONT)) {
        reader.skip(sizeof(WORD) + sizeof(WORD) + 2); // size, weight, italic, charset
        reader.skipText();
    }
    for (WORD i = 0; i < itemCount; ++i) {
        reader.alignToDword();
        DWORD helpId = reader.dword();
        reader.skip(2 * sizeof(DWORD) + 4 * sizeof(short)); // extended style, style, position
        DWORD id = reader.dword();
        reader.skipNameOrOrdinal(); // class
        reader.skipNameOrOrdinal(); // title
        WORD extraBytes = reader.word();
        reader.skip(extraBytes);
        giveHelpId(::GetDlgItem(dialog, (int)id), helpId);
    }
}
