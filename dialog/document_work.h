// The document manager's bracketing pair around work on the current document, opened and
// closed by one scope so that no way out leaves it up.
#pragma once
#include "zvcore_documents.h"

namespace zvarray {

class DocumentWork {
 public:
  DocumentWork() : manager_(zvDocManagerPtr()) {
    if (manager_) manager_->beginDocumentWork();
  }
  ~DocumentWork() {
    if (manager_) manager_->endDocumentWork();
  }
  DocumentWork(const DocumentWork&) = delete;
  DocumentWork& operator=(const DocumentWork&) = delete;

 private:
  ZvApDocManager* manager_;
};

}  // namespace zvarray
