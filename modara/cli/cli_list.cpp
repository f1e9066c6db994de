// modara list KIND: every item of a catalogue with its tag, written as it is read from the
// store: no copy of the catalogue's names is made, so a large catalogue costs little more
// than its store.
#include <algorithm>

#include "modara/cli/cli_commands.h"
#include "modara/cli/cli_item.h"
#include "modara/cli/cli_text.h"
#include "modara/cli/json_writer.h"

namespace modara {

int run_list(const CliRequest& request, CliContext& context) {
  if (request.operands.size() != 1) {
    context.err << error_prefix(Command::List) << "expected one KIND (" << kind_words() << ")\n";
    return kBadInputExit;
  }
  const std::optional<ItemKind> kind = kind_operand(request, request.operands[0], context.err);
  if (!kind) return kBadInputExit;
  Catalogue catalogue;
  catalogue.load(catalogue_path(request, *kind));

  // Every byte of a catalogue name is one character on the screen.
  std::size_t width = 0;
  catalogue.visit_items(*kind, [&width](const ItemView& item) { width = std::max(width, item.name.size()); });
  catalogue.visit_items(*kind, [&](const ItemView& item) {
    const std::string name = utf8_of(item.name);
    const std::optional<std::string> tag = catalogue.item_tag(item.name);
    if (request.json) {
      context.out << JsonObject().add_string("name", name).add_json("tag", tag ? json_string(utf8_of(*tag)) : "null").str()
                  << '\n';
    } else if (tag) {
      context.out << padded(name, width) << "  " << utf8_of(*tag) << '\n';
    } else {
      context.out << name << '\n';
    }
  });
  context.out << std::flush;
  return 0;
}

}  // namespace modara
