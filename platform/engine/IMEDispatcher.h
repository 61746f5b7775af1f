// The input method: one delegate at a time receives typed text. Attaching
// opens the GL view's IME keyboard, detaching closes it.
#pragma once

#include <cstddef>
#include <vector>

namespace cocos2d {

class IMEDelegate {
 public:
  virtual ~IMEDelegate();

  virtual bool attachWithIME();
  virtual bool detachWithIME();

  virtual bool canAttachWithIME() { return false; }
  virtual void didAttachWithIME() {}
  virtual bool canDetachWithIME() { return false; }
  virtual void didDetachWithIME() {}
  virtual void insertText(const char*, size_t) {}
  virtual void deleteBackward() {}

 protected:
  IMEDelegate();
};

class IMEDispatcher {
 public:
  static IMEDispatcher* sharedDispatcher();

  // False when the delegate (or the one attached now) refuses.
  bool attachDelegateWithIME(IMEDelegate* delegate);
  // False when it is not the attached one, or it refuses.
  bool detachDelegateWithIME(IMEDelegate* delegate);
  IMEDelegate* getAttachedDelegate() const { return _current; }

  // Text typed, to the attached delegate.
  void dispatchInsertText(const char* text, size_t len);
  void dispatchDeleteBackward();

 private:
  friend class IMEDelegate;
  void addDelegate(IMEDelegate* delegate);
  void removeDelegate(IMEDelegate* delegate);

  std::vector<IMEDelegate*> _delegates;
  IMEDelegate* _current = nullptr;
};

}  // namespace cocos2d
