// Debian's {fmt} 9 is built by GCC, which mangles these two templates otherwise than Clang does. Without a copy of our
// own, fmt::format_to and formatters derived from the string one do not link.
#include <fmt/format.h>

#if FMT_VERSION < 100000
template void fmt::detail::vformat_to(buffer<char>&, string_view, format_args, locale_ref);
template fmt::appender fmt::formatter<fmt::string_view>::format(const string_view&, format_context&) const;
#endif
