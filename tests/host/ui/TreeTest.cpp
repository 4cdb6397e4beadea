#include <gtest/gtest.h>

#include "NXOpen/NXException.hxx"
#include "NXOpen/BlockStyler/Tree.hxx"
#include "ui/BlockState.hxx"

namespace {

using namespace NXOpen::BlockStyler;

std::vector<std::string> texts(Node* first) {
    std::vector<std::string> all;
    for (Node* node = first; node; node = node->NextSiblingNode()) all.push_back(node->DisplayText().str());
    return all;
}

TEST(TreeTest, InsertOptionsPlaceNodesAndDeleteTakesChildren) {
    Tree tree(std::make_unique<nxhost::BlockState>("tree", "Tree", nullptr));
    Node* b = tree.CreateNode("b");
    tree.InsertNode(b, nullptr, nullptr, Tree::NodeInsertOptionAlwaysLast);
    Node* a = tree.CreateNode("a");
    tree.InsertNode(a, nullptr, nullptr, Tree::NodeInsertOptionAlwaysFirst);
    Node* c = tree.CreateNode("c");
    tree.InsertNode(c, nullptr, nullptr, Tree::NodeInsertOptionSort);
    Node* ab = tree.CreateNode("ab");
    tree.InsertNode(ab, nullptr, a, Tree::NodeInsertOptionAlwaysLast);
    EXPECT_EQ(texts(tree.RootNode()), (std::vector<std::string>{"a", "ab", "b", "c"}));

    Node* child = tree.CreateNode("child");
    tree.InsertNode(child, b, nullptr, Tree::NodeInsertOptionAlwaysLast);
    EXPECT_EQ(b->FirstChildNode(), child);
    EXPECT_EQ(child->ParentNode(), b);
    EXPECT_THROW(tree.InsertNode(child, nullptr, nullptr, Tree::NodeInsertOptionAlwaysLast), NXOpen::NXException);

    tree.DeleteNode(b);
    EXPECT_EQ(texts(tree.RootNode()), (std::vector<std::string>{"a", "ab", "c"}));
    EXPECT_THROW(tree.DeleteNode(b), NXOpen::NXException);
}

}  // namespace
