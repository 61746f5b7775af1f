// Writes a .jsc file: the script compiled by this engine build, behind the
// header the game checks before it decodes anything.
//   marrowvale-jsc <in.js> <out.jsc>
// The file name in error reports is <in.js> as given.
#include <js/CompileOptions.h>
#include <js/SourceText.h>
#include <js/Transcoding.h>
#include <js/experimental/JSStencil.h>

#include <cstdio>
#include <string>

#include "host/scripting_core.h"
#include "host/jsc_file.h"
#include "host/report.h"
#include "file_writer.h"
#include "regular_file.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <in.js> <out.jsc>\n", argv[0]);
    return 2;
  }
  // A FIFO or a device named as the input would block the read for ever.
  std::string source;
  mv::FileReadResult read = mv::readRegularFile(argv[1], &source);
  if (!read.ok()) {
    std::fprintf(stderr, "cannot read %s: %s\n", argv[1], read.reason().c_str());
    return 1;
  }

  ScriptingCore* core = ScriptingCore::getInstance();
  if (!core->startRuntime()) {
    std::fprintf(stderr, "the script engine could not start\n");
    return 1;
  }
  JSContext* cx = core->getGlobalContext();
  int status = 1;
  {
    JSAutoRealm realm(cx, core->getGlobalObject());
    JS::CompileOptions options(cx);
    options.setFileAndLine(argv[1], 1);
    JS::SourceText<mozilla::Utf8Unit> text;
    RefPtr<JS::Stencil> stencil;
    if (text.init(cx, source.data(), source.size(), JS::SourceOwnership::Borrowed)) {
      stencil = JS::CompileGlobalScriptToStencil(cx, options, text);
    }
    JS::TranscodeBuffer buffer;
    if (!stencil) {
      jsb_report_pending_exception(cx);
      std::fprintf(stderr, "%s", jsb_log_text());
    } else if (JS::EncodeStencil(cx, stencil, buffer) != JS::TranscodeResult::Ok) {
      std::fprintf(stderr, "cannot encode %s\n", argv[1]);
    } else {
      // A build's output, made again by the next build: it need not reach the
      // disk before the rename.
      const mv::FileWriteResult written = mv::writeWholeFile(
          argv[2], jsb_jsc_wrap(buffer.begin(), buffer.length()), {.durable = false});
      status = written.ok() ? 0 : 1;
      if (status) std::fprintf(stderr, "cannot write %s: %s\n", argv[2], written.reason().c_str());
    }
  }
  delete core;
  return status;
}
