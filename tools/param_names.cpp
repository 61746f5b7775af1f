// Reads the parameter names of the engine's public member functions and
// constructors from clang's own parse of the headers, and writes them as a
// header of specialisations the compiler matches to the engine members the
// natives call: keyed by the member itself (its pointer, cast to its exact
// signature where the name is overloaded) or, for a constructor, by its
// signature.
//
//   marrowvale-param-names --out <header> --namespace <ns>... --header <h>...
//                          -- <clang++> <flags>...
//
// The clang command gets the dump switches and a source, <header>.cpp,
// that includes each --header; only the top-level namespaces named are read.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

using nlohmann::json;

struct Member {
  std::string scope;       // the namespace the class is declared in
  std::string owner;       // the class, qualified, through which it is public
  std::string declaredIn;  // the class that declares it
  std::string name;
  std::string type;        // its function type as the header wrote it: "void (float, float) const"
  bool isStatic = false;
  bool isConstructor = false;
  bool overloaded = false;              // the class has several members of the name
  std::vector<std::string> params;      // "" where the declaration names none
  std::vector<std::string> paramTypes;  // as the header wrote them
  size_t defaults = 0;                  // the trailing parameters with a default
};

struct Options {
  std::string out;
  std::vector<std::string> namespaces;
  std::vector<std::string> headers;
  std::vector<std::string> clang;
};

const std::string& text(const json& node, const char* key) {
  static const std::string none;
  auto it = node.find(key);
  return it != node.end() && it->is_string() ? it->get_ref<const std::string&>() : none;
}

bool flag(const json& node, const char* key) {
  auto it = node.find(key);
  return it != node.end() && it->is_boolean() && it->get<bool>();
}

const std::string& qualType(const json& node) {
  static const std::string none;
  auto it = node.find("type");
  return it != node.end() && it->is_object() ? text(*it, "qualType") : none;
}

const json& inner(const json& node) {
  static const json none = json::array();
  auto it = node.find("inner");
  return it != node.end() && it->is_array() ? *it : none;
}

// The kinds the walk reads; the parser drops the rest (statements,
// expressions, fields, locations) as it goes: the inline bodies are most of
// the dump, and none of them is kept in memory.
bool kept(const json& node) {
  static const std::set<std::string> kinds = {
      "NamespaceDecl",      "CXXRecordDecl", "AccessSpecDecl",      "CXXMethodDecl",
      "CXXConstructorDecl", "ParmVarDecl",   "FunctionTemplateDecl", "UsingDecl",
      "UsingShadowDecl"};
  auto it = node.find("kind");
  return it == node.end() || (it->is_string() && kinds.count(it->get_ref<const std::string&>()));
}

// "const cocos2d::Event &" as "cocos2d::Event".
std::string plainType(std::string type) {
  if (type.rfind("const ", 0) == 0) type.erase(0, 6);
  while (!type.empty() && (type.back() == '&' || type.back() == ' ')) type.pop_back();
  return type;
}

class Walk {
 public:
  std::vector<Member> members;

  void top(const json& node, const std::vector<std::string>& namespaces) {
    if (text(node, "kind") != "NamespaceDecl") return;
    for (const std::string& ns : namespaces) {
      if (text(node, "name") == ns) inNamespace(node, ns);
    }
  }

 private:
  void inNamespace(const json& node, const std::string& scope) {
    for (const json& child : inner(node)) {
      const std::string& kind = text(child, "kind");
      if (kind == "NamespaceDecl" && !text(child, "name").empty()) {
        inNamespace(child, scope + "::" + text(child, "name"));
      } else if (kind == "CXXRecordDecl") {
        inClass(child, scope, scope);
      }
    }
  }

  // Only complete, named classes: a forward declaration names nothing, and a
  // template's members have no one pointer to key them by.
  void inClass(const json& node, const std::string& scope, const std::string& outer) {
    if (!flag(node, "completeDefinition") || text(node, "name").empty() || flag(node, "isImplicit")) {
      return;
    }
    const std::string owner = outer + "::" + text(node, "name");
    std::string access = text(node, "tagUsed") == "class" ? "private" : "public";
    const size_t first = members.size();
    std::map<std::string, int> declared;  // members and using-declarations by name
    for (const json& child : inner(node)) {
      const std::string& kind = text(child, "kind");
      const bool open = access == "public";
      if (kind == "AccessSpecDecl") {
        access = text(child, "access");
      } else if (kind == "UsingDecl" || kind == "FunctionTemplateDecl") {
        // "Node::addChild": the base's overloads join the class's own, as a
        // template's do: either makes the name need a cast.
        const std::string& name = text(child, "name");
        const size_t colons = name.rfind("::");
        declared[colons == std::string::npos ? name : name.substr(colons + 2)] += 2;
      } else if (kind == "UsingShadowDecl" && open) {
        reexposed(child, owner);
      } else if (kind == "CXXRecordDecl" && open) {
        inClass(child, scope, owner);
      } else if (kind == "CXXMethodDecl" || kind == "CXXConstructorDecl") {
        ++declared[text(child, "name")];
        member(child, kind == "CXXConstructorDecl", scope, owner, open);
      }
    }
    for (size_t i = first; i < members.size(); ++i) {
      Member& m = members[i];
      if (m.owner == owner) m.overloaded = declared[m.name] > 1;
    }
  }

  void member(const json& node, bool isConstructor, const std::string& scope, const std::string& owner,
              bool open) {
    if (flag(node, "isImplicit") || flag(node, "explicitlyDeleted")) return;
    Member m;
    m.scope = scope;
    m.owner = m.declaredIn = owner;
    m.name = text(node, "name");
    m.type = qualType(node);
    m.isStatic = text(node, "storageClass") == "static";
    m.isConstructor = isConstructor;
    for (const json& child : inner(node)) {
      if (text(child, "kind") != "ParmVarDecl") continue;
      m.params.push_back(text(child, "name"));
      m.paramTypes.push_back(qualType(child));
      m.defaults = child.contains("init") ? m.defaults + 1 : 0;
    }
    // Operators are never bound; a member without parameters has nothing to
    // name; nor has a copy or move constructor, which constructors are told
    // from by their parameters' plain types.
    if (m.params.empty() || m.name.rfind("operator", 0) == 0 || m.type.empty()) return;
    if (isConstructor && m.params.size() == 1 && plainType(m.paramTypes.front()) == owner) return;
    const std::string& id = text(node, "id");
    if (!open) {
      hidden[id] = std::move(m);
      return;
    }
    listed.insert(id);
    members.push_back(std::move(m));
  }

  // A member a base keeps to itself that a public using-declaration of owner
  // makes public: named through owner, once, whichever class does it first.
  void reexposed(const json& node, const std::string& owner) {
    auto target = node.find("target");
    if (target == node.end() || !target->is_object()) return;
    const std::string& id = text(*target, "id");
    auto it = hidden.find(id);
    if (it == hidden.end() || !listed.insert(id).second) return;
    Member m = it->second;
    m.owner = owner;
    members.push_back(std::move(m));
  }

  std::map<std::string, Member> hidden;  // members no one outside may name, by declaration
  std::set<std::string> listed;          // the declarations among members
};

// The top-level values of clang's dump, one per declaration the filter
// matched, one after the other: where each ends.
std::vector<std::pair<size_t, size_t>> topLevelValues(const std::string& dump) {
  std::vector<std::pair<size_t, size_t>> values;
  int depth = 0;
  bool inString = false;
  size_t start = 0;
  for (size_t i = 0; i < dump.size(); ++i) {
    const char c = dump[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      if (depth++ == 0) start = i;
    } else if (c == '}' || c == ']') {
      if (--depth == 0) values.emplace_back(start, i + 1);
    }
  }
  return values;
}

// The clang command's standard output; empty with a message when it failed.
bool runClang(const std::vector<std::string>& command, std::string& out) {
  std::vector<char*> argv;
  for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) {
    std::perror("pipe");
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
  pid_t pid;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  if (spawned != 0) {
    std::fprintf(stderr, "cannot run %s: %s\n", argv[0], std::strerror(spawned));
    close(pipeEnds[0]);
    return false;
  }
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = read(pipeEnds[0], buffer, sizeof buffer);
    if (n > 0) out.append(buffer, size_t(n));
    else if (n == 0 || errno != EINTR) break;
  }
  close(pipeEnds[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "%s failed on the headers\n", argv[0]);
    return false;
  }
  return true;
}

// The longest text every namespace's name holds: clang's filter takes one,
// and prints each top-level declaration whose qualified name holds it.
std::string filterFor(const std::vector<std::string>& namespaces) {
  const std::string& first = namespaces.front();
  for (size_t length = first.size(); length > 0; --length) {
    for (size_t at = 0; at + length <= first.size(); ++at) {
      const std::string part = first.substr(at, length);
      bool everywhere = true;
      for (const std::string& ns : namespaces) everywhere = everywhere && ns.find(part) != std::string::npos;
      if (everywhere) return part;
    }
  }
  return "";
}

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// A constructor's signature as a function type of the class, for a call
// with its first `count` parameters: "cocos2d::Event(cocos2d::Event::Type)".
std::string constructorSignature(const Member& m, size_t count) {
  std::string sig = m.owner + "(";
  for (size_t i = 0; i < count; ++i) sig += (i ? ", " : "") + m.paramTypes[i];
  return sig + ")";
}

// The names of a member's first `count` parameters.
std::string namesList(const Member& m, size_t count) {
  std::string list;
  for (size_t i = 0; i < count; ++i) {
    if (i) list += ", ";
    list += m.params[i].empty() ? "nullptr" : quoted(m.params[i]);
  }
  return list;
}

std::string header(const Options& options, const std::vector<Member>& members) {
  std::ostringstream h;
  h << "// Made by marrowvale-param-names from clang's parse of these headers; the build\n"
       "// makes it again when one changes.\n"
       "#pragma once\n\n";
  for (const std::string& include : options.headers) h << "#include " << quoted(include) << "\n";
  h << "\n";
  // The signatures are spelled as the headers wrote them, so they are named
  // in a namespace of ours inside the class's own, where the headers' names
  // resolve as they did there.
  struct Entry {
    const char* macro;
    std::string key;
    std::string names;
  };
  std::vector<Entry> entries;
  std::set<std::string> constructors;  // by plain signature: one entry each
  std::string open;
  auto openScope = [&](const std::string& scope) {
    if (open == scope) return;
    if (!open.empty()) h << "}\n";
    open = scope;
    h << "namespace " << open << "::jsb_param_names {\n";
  };
  for (size_t i = 0; i < members.size(); ++i) {
    const Member& m = members[i];
    const std::string id = std::to_string(i);
    if (m.isConstructor) {
      // A call may leave out the parameters with defaults: each count it
      // may be called with is a signature of its own.
      for (size_t count = m.params.size() - m.defaults; count <= m.params.size(); ++count) {
        std::string plain = m.owner;
        for (size_t p = 0; p < count; ++p) plain += "," + plainType(m.paramTypes[p]);
        if (count == 0 || !constructors.insert(plain).second) continue;
        openScope(m.scope);
        const std::string alias = "C" + id + "_" + std::to_string(count);
        h << "using " << alias << " = " << constructorSignature(m, count) << ";\n";
        entries.push_back({"JSB_CONSTRUCTOR_PARAM_NAMES", m.scope + "::jsb_param_names::" + alias,
                           namesList(m, count)});
      }
    } else if (!m.overloaded) {
      entries.push_back({"JSB_PARAM_NAMES", "&" + m.owner + "::" + m.name, namesList(m, m.params.size())});
    } else {
      openScope(m.scope);
      const std::string cast = m.isStatic ? "jsb::FunctionOf<" + m.type + ">"
                                          : "jsb::MemberOf<" + m.declaredIn + ", " + m.type + ">";
      h << "inline constexpr auto m" << id << " = static_cast<" << cast << ">(&" << m.owner << "::"
        << m.name << ");\n";
      entries.push_back({"JSB_PARAM_NAMES", m.scope + "::jsb_param_names::m" + id,
                         namesList(m, m.params.size())});
    }
  }
  if (!open.empty()) h << "}\n";
  h << "\n";
  for (const Entry& e : entries) h << e.macro << "(" << e.key << ", " << e.names << ");\n";
  return h.str();
}

bool parseOptions(int argc, char** argv, Options& o) {
  int i = 1;
  for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
    const std::string option = argv[i];
    if (i + 1 >= argc) return false;
    const char* value = argv[++i];
    if (option == "--out") o.out = value;
    else if (option == "--namespace") o.namespaces.push_back(value);
    else if (option == "--header") o.headers.push_back(value);
    else return false;
  }
  for (++i; i < argc; ++i) o.clang.push_back(argv[i]);
  return !o.out.empty() && !o.namespaces.empty() && !o.clang.empty();
}

bool writeFile(const std::string& path, const std::string& content) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << content;
  file.close();
  if (!file) std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return bool(file);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parseOptions(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: %s --out <header> --namespace <ns>... --header <h>... -- <clang++> <flags>...\n",
                 argv[0]);
    return 2;
  }
  std::string source;
  for (const std::string& include : options.headers) source += "#include " + quoted(include) + "\n";
  const std::string sourcePath = options.out + ".cpp";
  if (!writeFile(sourcePath, source)) return 1;

  std::vector<std::string> command = options.clang;
  for (const char* a : {"-fsyntax-only", "-Xclang", "-ast-dump=json", "-Xclang", "-ast-dump-filter"}) {
    command.push_back(a);
  }
  command.push_back("-Xclang");
  command.push_back(filterFor(options.namespaces));
  command.push_back(sourcePath);
  std::string dump;
  if (!runClang(command, dump)) return 1;

  Walk walk;
  const json::parser_callback_t keep = [](int, json::parse_event_t event, json& parsed) {
    if (event == json::parse_event_t::key) {
      return parsed != "loc" && parsed != "range" && parsed != "definitionData" && parsed != "bases";
    }
    return event != json::parse_event_t::object_end || kept(parsed);
  };
  for (const auto& [begin, end] : topLevelValues(dump)) {
    try {
      walk.top(json::parse(dump.begin() + long(begin), dump.begin() + long(end), keep), options.namespaces);
    } catch (const json::exception& e) {
      std::fprintf(stderr, "clang's dump does not parse at byte %zu: %s\n", begin, e.what());
      return 1;
    }
  }
  if (walk.members.empty()) {
    std::fprintf(stderr, "no member of %s found in the headers\n", options.namespaces.front().c_str());
    return 1;
  }
  return writeFile(options.out, header(options, walk.members)) ? 0 : 1;
}
