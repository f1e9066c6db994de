#include "platform/facts/fact_store.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace platform {
namespace {

bool any(const Fact&) { return true; }

FactMatch first_field_is(std::string text) {
  return [text = std::move(text)](const Fact& fact) { return fact.fields[0].as_string() == text; };
}

Fact scale(std::string name, platform::IntList degrees) {
  return {"scale", {Value(std::move(name)), Value(std::move(degrees))}};
}
Fact tag(std::string name, std::string text) {
  return {"str", {Value(std::move(name)), Value(std::move(text))}};
}

class FactSectionTest : public ::testing::Test {
 protected:
  FactSection section{"catalogue",
                      {{"scale", {Type::string(), Type::list_of(Type::integer())}},
                       {"str", {Type::string(), Type::string()}}}};

  void SetUp() override {
    section.add(scale("Major", {std::int16_t{1}, std::int16_t{3}}));
    section.add(tag("Major", "maj"));
    section.add(scale("Minor", {std::int16_t{1}, std::int16_t{-3}}));
    section.add(scale("Major", {}));
  }
};

TEST_F(FactSectionTest, KeepsEachKindInStoreOrder) {
  EXPECT_EQ(section.facts("scale"),
            (std::vector<Fact>{scale("Major", {std::int16_t{1}, std::int16_t{3}}),
                               scale("Minor", {std::int16_t{1}, std::int16_t{-3}}),
                               scale("Major", {})}));
  EXPECT_EQ(section.facts("str"), std::vector<Fact>{tag("Major", "maj")});
  EXPECT_EQ(section.size(), 4U);
}

TEST_F(FactSectionTest, LookupsRunInStoreOrder) {
  const Fact* first = section.find_first("scale", first_field_is("Major"));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->fields[1].as_int_list().size(), 2U);

  const std::vector<const Fact*> all = section.collect("scale", first_field_is("Major"));
  ASSERT_EQ(all.size(), 2U);
  EXPECT_EQ(all[0], &section.facts("scale")[0]);
  EXPECT_EQ(all[1], &section.facts("scale")[2]);

  EXPECT_EQ(section.find_first("scale", first_field_is("Dorian")), nullptr);
  EXPECT_TRUE(section.collect("str", first_field_is("Minor")).empty());
}

TEST_F(FactSectionTest, UndeclaredKindsFindNothing) {
  EXPECT_TRUE(section.facts("Scale").empty());
  EXPECT_EQ(section.find_first("tit", any), nullptr);
  EXPECT_TRUE(section.collect("tit", any).empty());
  EXPECT_FALSE(section.remove_first("tit", any));
  section.remove_all("tit", any);
  EXPECT_EQ(section.size(), 4U);
}

TEST_F(FactSectionTest, RemoveFirstTakesOnlyTheFirstMatch) {
  EXPECT_TRUE(section.remove_first("scale", first_field_is("Major")));
  ASSERT_EQ(section.facts("scale").size(), 2U);
  EXPECT_EQ(section.facts("scale")[0], scale("Minor", {std::int16_t{1}, std::int16_t{-3}}));
  EXPECT_EQ(section.facts("scale")[1], scale("Major", {}));
  EXPECT_FALSE(section.remove_first("scale", first_field_is("Dorian")));
  EXPECT_EQ(section.facts("str").size(), 1U);  // other kinds are untouched
}

TEST_F(FactSectionTest, RemoveAllAndClear) {
  section.remove_all("scale", first_field_is("Major"));
  EXPECT_EQ(section.facts("scale"),
            std::vector<Fact>{scale("Minor", {std::int16_t{1}, std::int16_t{-3}})});
  EXPECT_EQ(section.facts("str").size(), 1U);

  section.clear();
  EXPECT_EQ(section.size(), 0U);
  EXPECT_TRUE(section.facts("scale").empty());
  EXPECT_TRUE(section.facts("str").empty());
  section.clear();  // clearing an empty section is fine
  section.add(tag("Minor", "min"));
  EXPECT_EQ(section.size(), 1U);
}

TEST_F(FactSectionTest, AddRejectsFactsThatDoNotFitTheirKind) {
  EXPECT_THROW(section.add({"tit", {Value("x")}}), std::invalid_argument);
  EXPECT_THROW(section.add({"str", {Value("x")}}), std::invalid_argument);
  EXPECT_THROW(section.add(Fact{"scale", {Value("x"), List{Value("not a degree")}}}), std::invalid_argument);
  EXPECT_THROW(section.add(Fact{"scale", {Value("x"), List{Value(std::int16_t{1})}}}), std::invalid_argument)
      << "integers in a list are kept as an IntList";
  EXPECT_EQ(section.size(), 4U);
}

TEST(FactTypes, HasTypeFollowsListsAndDomainArguments) {
  auto key = std::make_shared<Domain>(
      Domain{"key", {{"cr", {}}, {"fkey", {Type::integer()}}, {"char", {Type::character()}}}});
  const Type keys = Type::list_of(Type::of(key));

  EXPECT_TRUE(has_type(List{Term{"cr", {}}, Term{"fkey", {std::int16_t{5}}}}, keys));
  EXPECT_TRUE(has_type(List{}, keys));
  EXPECT_FALSE(has_type(List{Term{"fkey", {}}}, keys));                   // argument missing
  EXPECT_FALSE(has_type(List{Term{"char", {std::int16_t{65}}}}, keys));   // wrong argument
  EXPECT_FALSE(has_type(List{Term{"esc", {}}}, keys));                    // no such alternative
  EXPECT_FALSE(has_type(Value(2.5), Type::integer()));
  EXPECT_TRUE(has_type(Value(Char{'a'}), Type::character()));

  const Value f5 = Term{"fkey", {std::int16_t{5}}};
  const Value copy = f5;  // a deep copy, equal by value
  EXPECT_TRUE(copy.holds<Term>());
  EXPECT_EQ(copy, f5);
  EXPECT_NE(&copy.as_term(), &f5.as_term());
  EXPECT_NE(copy, Value(Term{"fkey", {std::int16_t{6}}}));

  ASSERT_NE(key->find("fkey"), nullptr);
  EXPECT_EQ(key->find("fkey")->fields.size(), 1U);
  EXPECT_EQ(key->find("Fkey"), nullptr);
}

}  // namespace
}  // namespace platform
