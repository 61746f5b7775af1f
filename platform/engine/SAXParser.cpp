#include "SAXParser.h"

#include <tinyxml2.h>

#include <cstring>
#include <strings.h>
#include <vector>

#include "Data.h"
#include "FileUtils.h"
#include "end_due.h"

namespace cocos2d {

namespace {

// tinyxml2 is a DOM parser: the document is walked afterwards, in document
// order, and each node becomes the event a SAX parser would have sent.
class EventWalker : public tinyxml2::XMLVisitor {
 public:
  explicit EventWalker(SAXDelegator* delegator) : _delegator(delegator) {}

  bool VisitEnter(const tinyxml2::XMLElement& element,
                  const tinyxml2::XMLAttribute* first) override {
    // A big document's walk takes seconds: it ends when the end's stop falls due.
    if (_poll.due()) return false;
    _atts.clear();
    for (const tinyxml2::XMLAttribute* a = first; a; a = a->Next()) {
      _atts.push_back(a->Name());
      _atts.push_back(a->Value());
    }
    _atts.push_back(nullptr);
    _delegator->startElement(nullptr, element.Name(), _atts.data());
    return true;
  }

  bool VisitExit(const tinyxml2::XMLElement& element) override {
    _delegator->endElement(nullptr, element.Name());
    return true;
  }

  bool Visit(const tinyxml2::XMLText& text) override {
    const char* s = text.Value();
    if (s && *s) _delegator->textHandler(nullptr, s, static_cast<int>(std::strlen(s)));
    return true;
  }

 private:
  SAXDelegator* _delegator;
  std::vector<const char*> _atts;
  mv::EndPoll _poll;
};

}  // namespace

bool SAXParser::init(const char* encoding) {
  return encoding && (strcasecmp(encoding, "UTF-8") == 0 || strcasecmp(encoding, "UTF8") == 0);
}

bool SAXParser::parse(const char* xmlData, size_t length) {
  if (!xmlData || length == 0) return false;
  // White space is kept: a line feed inside a string reaches the handler.
  tinyxml2::XMLDocument doc(true, tinyxml2::PRESERVE_WHITESPACE);
  if (doc.Parse(xmlData, length) != tinyxml2::XML_SUCCESS) return false;
  if (_delegator && !mv::endDue()) {
    EventWalker walker(_delegator);
    doc.Accept(&walker);
  }
  return !mv::endDue();
}

bool SAXParser::parse(const std::string& filename) {
  Data data = FileUtils::getInstance()->getDataFromFile(filename);
  if (data.isNull()) return false;
  return parse(reinterpret_cast<const char*>(data.getBytes()), static_cast<size_t>(data.getSize()));
}

}  // namespace cocos2d
