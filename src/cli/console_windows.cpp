// windows.h first: shellapi.h needs what it declares.
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>

#include "cli/console.hpp"

namespace quindral::cli {
namespace {

std::string Utf8Of(const wchar_t* text) {
  // With -1 as the length, the size returned counts the terminating null: "abc" gives 4 and keeps
  // 3 bytes. A failure gives 0 and an empty text 1, and both end as an empty string.
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 1) return {};
  // The second call writes one byte more than this length, its null landing on the string's own
  // terminator.
  std::string utf8(static_cast<std::size_t>(size - 1), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
  return utf8;
}

}  // namespace

std::vector<std::string> ProgramArguments(int, char**) {
  int count = 0;
  wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  // Starts at 1 to leave out the program's name; when the split fails, wide is null and the list
  // stays empty.
  for (int k = 1; wide != nullptr && k < count; ++k) arguments.push_back(Utf8Of(wide[k]));
  ::LocalFree(wide);
  return arguments;
}

void PrepareConsole() {
  ::SetConsoleOutputCP(CP_UTF8);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

bool StdoutShowsColour() {
  const HANDLE out = ::GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD mode = 0;
  if (!::GetConsoleMode(out, &mode)) return false;  // not a console: a file or a pipe
  // Adding the flag to the mode just read keeps the console's other settings. A console that
  // refuses it gets no colour.
  return ::SetConsoleMode(out, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

}  // namespace quindral::cli
