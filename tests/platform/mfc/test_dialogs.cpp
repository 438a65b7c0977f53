// The test dialogs' tables, data exchange and recording pre-translation.
#include "test_dialogs.h"
#include <sstream>

namespace {
// Routes the three PreTranslateMessage overrides through recordAndConsume into one shared log.
// Recording comes before the consume answer, so the object that stops a key still appears in the
// log. A test's script uses the log while the modal loop fills it, hence the lock in each log
// method that touches its state.
bool isKeyMessage(UINT message) { return message >= WM_KEYFIRST && message <= WM_KEYLAST; }

BOOL recordAndConsume(const std::string& object, const MSG* msg) {
  preTranslateLog().record(object, msg);
  return preTranslateLog().consumes(object, msg);
}
}  // namespace

PreTranslateLog& preTranslateLog() {
  static PreTranslateLog log;
  return log;
}

void PreTranslateLog::record(const std::string& object, const MSG* msg) {
  if (!isKeyMessage(msg->message)) return;
  std::lock_guard<std::mutex> lock(m_mutex);
  m_records.push_back({object, msg->message, msg->wParam});
}

bool PreTranslateLog::consumes(const std::string& object, const MSG* msg) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  // Only the key-down can be consumed; the matching key-up travels the whole road.
  return msg->message == WM_KEYDOWN && object == m_consumer && msg->wParam == m_consumedKey;
}

void PreTranslateLog::setConsumer(const std::string& object, WPARAM key) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_consumer = object;
  m_consumedKey = key;
}

std::vector<PreTranslateRecord> PreTranslateLog::take() {
  std::lock_guard<std::mutex> lock(m_mutex);
  std::vector<PreTranslateRecord> taken;
  // Swapping under the lock returns the records and empties the log in one step, so none is lost
  // or returned twice.
  taken.swap(m_records);
  return taken;
}

std::string describe(const std::vector<PreTranslateRecord>& records) {
  std::ostringstream out;
  for (const auto& r : records) {
    const char* name = r.message == WM_KEYDOWN ? "WM_KEYDOWN"
                       : r.message == WM_KEYUP ? "WM_KEYUP"
                       : r.message == WM_CHAR  ? "WM_CHAR"
                                               : "key message";
    // An 'A' key-down on the edit prints as "edit WM_KEYDOWN 0x41"; std::dec then restores the
    // stream's number base.
    out << "  " << r.object << " " << name << " 0x" << std::hex << r.wParam << std::dec << "\n";
  }
  return out.str();
}

void CFillButton::DrawItem(LPDRAWITEMSTRUCT item) {
  CBrush brush(kColour);
  CDC::FromHandle(item->hDC)->FillRect(&item->rcItem, &brush);
  // Counted after the fill, so a count above zero means a fill was already made.
  ++drawCount;
}

BEGIN_MESSAGE_MAP(CRoutingDialog, CDialog)
  ON_EN_KILLFOCUS(IDC_FIRST, OnFirstKillFocus)  // void OnFirstKillFocus()
END_MESSAGE_MAP()

void CRoutingDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_DRAWN, drawn);
  DDX_Text(dx, IDC_FIRST, number);
  // The range check follows the exchange of the same field, so on saving it tests the newly read
  // number.
  DDV_MinMaxShort(dx, number, 1, 100);
  DDX_Radio(dx, IDC_RADIO_A, radio);
  DDX_Check(dx, IDC_CHECK, check);
}

void CRoutingDialog::OnFirstKillFocus() { ++firstKillFocusCount; }

BOOL CRecordingEdit::PreTranslateMessage(MSG* msg) { return recordAndConsume("edit", msg); }

BOOL CRecordingPage::OnInitDialog() {
  CDialog::OnInitDialog();
  // The edit exists only once the template's controls are made; subclassing ties it to this
  // object, whose PreTranslateMessage can then record.
  edit.SubclassDlgItem(IDC_PAGE_EDIT, this);
  return FALSE;
}

BOOL CRecordingPage::PreTranslateMessage(MSG* msg) { return recordAndConsume("page", msg); }

BOOL CPageHostDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  page.Create(IDD_PAGE, this);
  // The page must be created first, because its OnInitDialog attaches the edit.
  page.edit.SetFocus();
  return FALSE;  // the focus is set
}

BOOL CPageHostDialog::PreTranslateMessage(MSG* msg) { return recordAndConsume("dialog", msg); }

BOOL CPageHostDialog::DestroyWindow() {
  // The page goes first, while its host window still exists.
  page.DestroyWindow();
  return CDialog::DestroyWindow();
}
