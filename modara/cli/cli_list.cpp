// modara list KIND: every item of a catalogue with its tag.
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

  std::vector<std::pair<std::string, std::optional<std::string>>> rows;
  std::size_t width = 0;
  for (const std::string& name : catalogue.item_names()) {
    std::optional<std::string> tag = catalogue.item_tag(name);
    rows.emplace_back(utf8_of(name), tag ? std::optional(utf8_of(*tag)) : std::nullopt);
    width = std::max(width, display_width(rows.back().first));
  }
  std::string text;
  for (const auto& [name, tag] : rows) {
    if (request.json) {
      text += JsonObject().add_string("name", name).add_json("tag", tag ? json_string(*tag) : "null").str() + '\n';
    } else {
      text += tag ? padded(name, width) + "  " + *tag + '\n' : name + '\n';
    }
  }
  context.out << text << std::flush;
  return 0;
}

}  // namespace modara
