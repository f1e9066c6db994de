/*
 * Exercises a FactSection, which holds facts grouped by declared kind and checks each added fact
 * against the field types of its kind. The fixture tests start from the same four facts and then
 * look up, remove, clear or add more, mostly comparing plain FactValues taken from the section
 * with expected ones. Other tests build their own section to check that storage stays bounded
 * under replacement and that each field type survives a round trip. The last test needs no section
 * and checks has_type, Value copies and Domain lookup directly.
 */
#include "platform/facts/fact_store.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "fact_values.h"

namespace platform {
namespace {

// Accepts whatever it is given, so a lookup with it can fail only because the kind holds nothing.
bool any(const Fact&) { return true; }

// The lambda owns its copy of the text, so it stays valid after this call returns. It reads field
// 0 as a string unchecked, so it suits only kinds whose first field is a string, as both fixture
// kinds have.
FactMatch first_field_is(std::string text) {
  return [text = std::move(text)](const Fact& fact) { return fact.fields[0].as_string() == text; };
}

FactValues scale(std::string name, platform::IntList degrees) {
  return {"scale", {Value(std::move(name)), Value(std::move(degrees))}};
}
FactValues tag(std::string name, std::string text) {
  return {"str", {Value(std::move(name)), Value(std::move(text))}};
}

class FactSectionTest : public ::testing::Test {
 protected:
  FactSection section{"catalogue",
                      {{"scale", {Type::string(), Type::list_of(Type::integer())}},
                       {"str", {Type::string(), Type::string()}}}};

  void add(const FactValues& fact) { section.add(fact.kind, fact.fields); }

  // Runs before each fixture test, and the order matters because tests use indexes: within
  // "scale", 0 is Major {1, 3}, 1 is Minor and 2 is the second Major, whose list is empty. The
  // "str" fact is added in between to show that kinds don't mix.
  void SetUp() override {
    add(scale("Major", {std::int16_t{1}, std::int16_t{3}}));
    add(tag("Major", "maj"));
    add(scale("Minor", {std::int16_t{1}, std::int16_t{-3}}));
    add(scale("Major", {}));
  }
};

TEST_F(FactSectionTest, KeepsEachKindInStoreOrder) {
  EXPECT_EQ(values_of(section.facts("scale")),
            (std::vector<FactValues>{scale("Major", {std::int16_t{1}, std::int16_t{3}}),
                                     scale("Minor", {std::int16_t{1}, std::int16_t{-3}}), scale("Major", {})}));
  EXPECT_EQ(values_of(section.facts("str")), std::vector<FactValues>{tag("Major", "maj")});
  EXPECT_EQ(section.size(), 4U);
}

TEST_F(FactSectionTest, LookupsRunInStoreOrder) {
  const std::optional<Fact> first = section.find_first("scale", first_field_is("Major"));
  ASSERT_TRUE(first);
  // Both Major scales match, but the first has two degrees and the later one none, so the size
  // tells which was found.
  EXPECT_EQ(first->fields[1].as_int_list().size(), 2U);

  const std::vector<Fact> all = section.collect("scale", first_field_is("Major"));
  ASSERT_EQ(all.size(), 2U);
  EXPECT_EQ(all[0], section.facts("scale")[0]);
  EXPECT_EQ(all[1], section.facts("scale")[2]);

  EXPECT_FALSE(section.find_first("scale", first_field_is("Dorian")));
  // "Minor" exists as a scale but not as a "str" fact, so a match in another kind must not leak
  // in.
  EXPECT_TRUE(section.collect("str", first_field_is("Minor")).empty());
}

TEST_F(FactSectionTest, UndeclaredKindsFindNothing) {
  // Kind names are matched by exact case. Reading or removing under an undeclared kind is a quiet
  // no-op, unlike add, which throws.
  EXPECT_TRUE(section.facts("Scale").empty());
  EXPECT_FALSE(section.find_first("tit", any));
  EXPECT_TRUE(section.collect("tit", any).empty());
  EXPECT_FALSE(section.remove_first("tit", any));
  section.remove_all("tit", any);
  EXPECT_EQ(section.size(), 4U);
}

TEST_F(FactSectionTest, RemoveFirstTakesOnlyTheFirstMatch) {
  EXPECT_TRUE(section.remove_first("scale", first_field_is("Major")));
  // The second Major, with its empty list, survives and moves up from index 2 to 1.
  EXPECT_EQ(values_of(section.facts("scale")),
            (std::vector<FactValues>{scale("Minor", {std::int16_t{1}, std::int16_t{-3}}), scale("Major", {})}));
  EXPECT_FALSE(section.remove_first("scale", first_field_is("Dorian")));
  EXPECT_EQ(section.facts("str").size(), 1U);  // other kinds are untouched
}

TEST_F(FactSectionTest, RemoveAllAndClear) {
  section.remove_all("scale", first_field_is("Major"));
  EXPECT_EQ(values_of(section.facts("scale")),
            std::vector<FactValues>{scale("Minor", {std::int16_t{1}, std::int16_t{-3}})});
  EXPECT_EQ(section.facts("str").size(), 1U);

  section.clear();
  EXPECT_EQ(section.size(), 0U);
  EXPECT_TRUE(section.facts("scale").empty());
  EXPECT_TRUE(section.facts("str").empty());
  section.clear();  // clearing an empty section is fine
  // Clearing drops the facts but keeps the declared kinds, so adding works again without any
  // setup.
  add(tag("Minor", "min"));
  EXPECT_EQ(section.size(), 1U);
}

TEST_F(FactSectionTest, AddRejectsFactsThatDoNotFitTheirKind) {
  // The four cases are an undeclared kind, too few fields, a list with the wrong element type, and
  // integers held in a general List.
  EXPECT_THROW(section.add("tit", {Value("x")}), std::invalid_argument);
  EXPECT_THROW(section.add("str", {Value("x")}), std::invalid_argument);
  EXPECT_THROW(section.add("scale", {Value("x"), List{Value("not a degree")}}), std::invalid_argument);
  EXPECT_THROW(section.add("scale", {Value("x"), List{Value(std::int16_t{1})}}), std::invalid_argument)
      << "integers in a list are kept as an IntList";
  // A rejected add must leave nothing behind, so the fixture's four facts are still the whole
  // count.
  EXPECT_EQ(section.size(), 4U);
}

TEST_F(FactSectionTest, TextsAndListsReadOutStayPutWhileFactsAreAdded) {
  // The view and the span outlive the temporary Fact they were read through, so they must refer to
  // storage that the section keeps in place. The many adds below would expose a buffer that moves
  // as it grows.
  const std::string_view name = section.facts("scale")[1].fields[0].as_string();
  const std::span<const std::int16_t> degrees = section.facts("scale")[1].fields[1].as_int_list();
  for (int i = 0; i < 100000; ++i) add(scale("Added " + std::to_string(i), {static_cast<std::int16_t>(i % 1000)}));
  EXPECT_EQ(name, "Minor");
  EXPECT_EQ(std::vector<std::int16_t>(degrees.begin(), degrees.end()), (IntList{1, -3}));
  // Three fixture scales come first, so the fact added at i = 99999 has index 3 + 99999 = 100002,
  // and its degree is 99999 % 1000 = 999.
  EXPECT_EQ(section.facts("scale")[100002].fields[0].as_string(), "Added 99999");
  EXPECT_EQ(section.facts("scale")[100002].fields[1].as_int_list()[0], 999);
}

TEST_F(FactSectionTest, ReadingAFieldAsAnotherTypeIsAFault) {
  const Fact fact = section.facts("scale")[0];
  EXPECT_THROW(fact.fields[0].as_int(), std::logic_error);
  EXPECT_THROW(fact.fields[1].as_string(), std::logic_error);
  // An integer list is a separate representation, so as_list refuses it even though the field is
  // declared as a list.
  EXPECT_THROW(fact.fields[1].as_list(), std::logic_error);
  EXPECT_THROW(fact.fields.at(2), std::out_of_range);
}

// Facts that are taken out and put back over and over, as a counter is updated, leave
// nothing behind.
TEST(FactSection, ReplacingFactsDoesNotGrowTheStore) {
  auto stored = std::make_shared<Domain>(Domain{"value", {{"str", {Type::string()}}}});
  FactSection section("general", {{"counter", {Type::string(), Type::real()}},
                                  {"stored", {Type::string(), Type::of(stored)}},
                                  {"keep", {Type::string()}}});
  section.add("keep", {Value("kept")});
  std::size_t most = 0;
  for (int i = 0; i < 100000; ++i) {
    const std::string text = "value number " + std::to_string(i);
    // On the first pass there is nothing to remove, and the false result is ignored. From then on
    // each kind holds one fact, so matching anything picks the right one.
    section.remove_first("counter", any);
    section.add("counter", {Value("clicks"), Value(static_cast<double>(i))});
    section.remove_all("stored", any);
    section.add("stored", {Value("last"), Value(Term{"str", {Value(text)}})});
    // Tracks the peak over all passes, since checking only the final size would miss growth that
    // is later reclaimed.
    most = std::max(most, section.stored_bytes());
  }
  // The "value number N" texts alone add up to 1,788,890 bytes over the run, so staying under
  // 1,048,576 is possible only if space from removed facts is reclaimed.
  EXPECT_LT(most, std::size_t{1} << 20);
  EXPECT_EQ(section.size(), 3U);
  EXPECT_EQ(section.facts("keep")[0].fields[0].as_string(), "kept");
  EXPECT_EQ(section.facts("counter")[0].fields[1].as_real(), 99999.0);
  EXPECT_EQ(section.facts("stored")[0].fields[1].as_term().args[0].as_string(), "value number 99999");
}

// Removing most facts compacts the storage; the facts kept keep their names and degree
// lists, and so do facts added afterwards.
TEST_F(FactSectionTest, CompactionKeepsTheTextsAndDegreeListsOfKeptFacts) {
  // Forty degrees per fact make the removed lists a large share of the storage, so dropping them
  // leaves plenty to reclaim.
  platform::IntList long_list;
  for (int d = 1; d <= 40; ++d) long_list.push_back(static_cast<std::int16_t>(d));
  for (int i = 0; i < 20000; ++i) add(scale("Passing " + std::to_string(i), long_list));
  // Added behind the 20000 passing facts, so its text and list lie beyond the data that is about
  // to go. Its index falls from 20003 to 3.
  add(scale("Kept", {std::int16_t{1}, std::int16_t{-6}, std::int16_t{8}}));
  const std::size_t before = section.stored_bytes();
  section.remove_all("scale", [](const Fact& fact) { return fact.fields[0].as_string().starts_with("Passing"); });
  // Stops the test here if storage did not shrink below a quarter, because the checks that follow
  // mean something only after compaction.
  ASSERT_LT(section.stored_bytes(), before / 4) << "compacted";
  // New facts fill the compacted storage, which would reveal a kept text or list still referring
  // to space that is being reused.
  for (int i = 0; i < 20000; ++i) add(scale("After " + std::to_string(i), {std::int16_t{0}}));
  const FactRange scales = section.facts("scale");
  // Four facts are kept, namely the fixture's three scales and "Kept", and 20000 follow them, so
  // the last index is 20003.
  ASSERT_EQ(scales.size(), 20004u);
  const auto degrees_of = [&](std::size_t i) {
    const auto list = scales[i].fields[1].as_int_list();
    return std::vector<std::int16_t>(list.begin(), list.end());
  };
  EXPECT_EQ(scales[0].fields[0].as_string(), "Major");
  EXPECT_EQ(degrees_of(0), (std::vector<std::int16_t>{1, 3}));
  EXPECT_EQ(scales[1].fields[0].as_string(), "Minor");
  EXPECT_EQ(degrees_of(1), (std::vector<std::int16_t>{1, -3}));
  EXPECT_EQ(scales[3].fields[0].as_string(), "Kept");
  EXPECT_EQ(degrees_of(3), (std::vector<std::int16_t>{1, -6, 8}));
  EXPECT_EQ(degrees_of(20003), (std::vector<std::int16_t>{0}));
}

TEST(FactSection, EveryTypeOfFieldComesBackAsItWasAdded) {
  auto key = std::make_shared<Domain>(Domain{"key", {{"cr", {}}, {"fkey", {Type::integer()}}}});
  FactSection section("all", {{"every", {Type::integer(), Type::real(), Type::character(), Type::string(),
                                         Type::list_of(Type::integer()), Type::list_of(Type::string()),
                                         Type::of(key), Type::list_of(Type::of(key))}}});
  // The values sit at edges: the lowest and highest 16-bit integers, a character code above 127, a
  // text with an embedded NUL that needs its explicit length of 3, an empty string inside a list,
  // and terms with and without arguments.
  const std::vector<Value> fields{Value(std::int16_t{-32768}),
                                  Value(2.5),
                                  Value(Char{0xc4}),
                                  Value(std::string("a\0b", 3)),
                                  Value(IntList{32767, -1, 0}),
                                  Value(List{Value("x"), Value("")}),
                                  Value(Term{"fkey", {std::int16_t{5}}}),
                                  Value(List{Term{"cr", {}}})};
  section.add("every", fields);
  const Fact fact = section.facts("every")[0];
  EXPECT_EQ(fact.values(), fields);
  EXPECT_EQ(fact.kind(), "every");
  EXPECT_EQ(fact.fields[2].as_char(), Char{0xc4});
  EXPECT_EQ(fact.fields[3].as_string(), std::string_view("a\0b", 3));
  EXPECT_EQ(fact.fields[5].as_list().size(), 2U);
}

TEST(FactTypes, HasTypeFollowsListsAndDomainArguments) {
  auto key = std::make_shared<Domain>(
      Domain{"key", {{"cr", {}}, {"fkey", {Type::integer()}}, {"char", {Type::character()}}}});
  const Type keys = Type::list_of(Type::of(key));

  EXPECT_TRUE(has_type(List{Term{"cr", {}}, Term{"fkey", {std::int16_t{5}}}}, keys));
  // An empty list has no element that could fail the check, so it fits whatever the element type
  // is.
  EXPECT_TRUE(has_type(List{}, keys));
  EXPECT_FALSE(has_type(List{Term{"fkey", {}}}, keys));                   // argument missing
  EXPECT_FALSE(has_type(List{Term{"char", {std::int16_t{65}}}}, keys));   // wrong argument
  EXPECT_FALSE(has_type(List{Term{"esc", {}}}, keys));                    // no such alternative
  // Types are matched without conversion, so a real does not pass as an integer.
  EXPECT_FALSE(has_type(Value(2.5), Type::integer()));
  EXPECT_TRUE(has_type(Value(Char{'a'}), Type::character()));

  const Value f5 = Term{"fkey", {std::int16_t{5}}};
  const Value copy = f5;  // a deep copy, equal by value
  EXPECT_TRUE(copy.holds<Term>());
  EXPECT_EQ(copy, f5);
  // Equal contents at different addresses show that the copy owns its own Term instead of sharing
  // one.
  EXPECT_NE(&copy.as_term(), &f5.as_term());
  EXPECT_NE(copy, Value(Term{"fkey", {std::int16_t{6}}}));

  // Asserted, not just expected, because the next line dereferences the result. An unknown name,
  // including one that differs only in case, gives a null pointer.
  ASSERT_NE(key->find("fkey"), nullptr);
  EXPECT_EQ(key->find("fkey")->fields.size(), 1U);
  EXPECT_EQ(key->find("Fkey"), nullptr);
}

}  // namespace
}  // namespace platform
