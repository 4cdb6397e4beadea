/*
 * Exercises the tree helpers on a real Tree block: collectTreeRootNodes appends the top-level
 * nodes, in display order, after whatever the vector already holds, and deleteAllTreeNodes empties
 * the tree so it can be filled again. SetUp builds a new dialog for each test from a one-block
 * layout written to a scratch folder. addNode puts every node last under its parent, so the order
 * of addNode calls is the display order. A null tree is also passed to both helpers.
 */
#include <memory>
#include <string>
#include <vector>

#include "DialogDirs.hxx"
#include "HostTest.hxx"
#include "NXOpen/BlockStyler/BlockDialog.hxx"
#include "NXOpen/BlockStyler/Tree.hxx"
#include "NXOpen/UI.hxx"
#include "common/TreeNodes.hpp"

namespace {

using NXOpen::BlockStyler::Node;
using NXOpen::BlockStyler::Tree;

// A shown (and closed) dialog whose only block is a tree; the blocks live as long as the dialog.
class TreeNodesTest : public nxhost::testing::HostTest {
protected:
    // The layout file must exist before CreateDialog reads it. If the block found is not a Tree,
    // dynamic_cast yields null and the assertion ends the test before any node is made.
    void SetUp() override {
        HostTest::SetUp();
        dialogDirs_ = std::make_unique<nxhost::testing::DialogDirs>();
        dialogDirs_->write("treeHelpers.dlx", "<dialog title=\"Tree helpers\"><block id=\"tree\" type=\"Tree\"/></dialog>");
        dialog_.reset(NXOpen::UI::GetUI()->CreateDialog("treeHelpers.dlx"));
        dialog_->Show();
        tree_ = dynamic_cast<Tree*>(dialog_->TopBlock()->FindBlock("tree"));
        ASSERT_NE(tree_, nullptr);
    }
    // The dialog, and tree_ with it, is destroyed before the folder that holds its layout.
    void TearDown() override {
        dialog_.reset();
        dialogDirs_.reset();
        HostTest::TearDown();
    }

    Node* addNode(const std::string& text, Node* parent = nullptr) {
        Node* node = tree_->CreateNode(text.c_str());
        tree_->InsertNode(node, parent, nullptr, Tree::NodeInsertOptionAlwaysLast);
        return node;
    }

    std::vector<std::string> topTexts() const {
        std::vector<std::string> topTexts;
        for (const Node* node : tree_->TopNodes()) topTexts.push_back(node->DisplayText().str());
        return topTexts;
    }

    Tree* tree_ = nullptr;

private:
    std::unique_ptr<nxhost::testing::DialogDirs> dialogDirs_;
    std::unique_ptr<NXOpen::BlockStyler::BlockDialog> dialog_;
};

TEST_F(TreeNodesTest, CollectsTopLevelNodesInDisplayOrderAfterWhatTheListHeld) {
    Node* first = addNode("first");
    Node* second = addNode("second");
    addNode("child of second", second);
    Node* third = addNode("third");
    Node* earlier = addNode("already listed", first);

    // earlier is a child of first, so it is not a top-level node; the expected result keeps it in
    // front and adds only first, second and third, leaving out both children.
    std::vector<Node*> nodes{earlier};
    zentrik::collectTreeRootNodes(tree_, nodes);
    EXPECT_EQ(nodes, (std::vector<Node*>{earlier, first, second, third}));
}

TEST_F(TreeNodesTest, DeletesEveryTopLevelNodeWithItsChildren) {
    addNode("first");
    Node* second = addNode("second");
    Node* child = addNode("child", second);
    addNode("grandchild", child);
    addNode("third");

    zentrik::deleteAllTreeNodes(tree_);
    EXPECT_EQ(tree_->RootNode(), nullptr);

    // The tree is usable afterwards and holds only what is added now.
    addNode("new");
    EXPECT_EQ(topTexts(), std::vector<std::string>{"new"});
    // The new node carries no children left over from the deleted ones.
    EXPECT_EQ(tree_->RootNode()->FirstChildNode(), nullptr);
}

TEST_F(TreeNodesTest, EmptyOrMissingTreeIsLeftAlone) {
    std::vector<Node*> nodes;
    zentrik::collectTreeRootNodes(tree_, nodes);
    EXPECT_TRUE(nodes.empty());
    zentrik::deleteAllTreeNodes(tree_);
    EXPECT_EQ(tree_->RootNode(), nullptr);

    zentrik::collectTreeRootNodes(nullptr, nodes);
    zentrik::deleteAllTreeNodes(nullptr);
    EXPECT_TRUE(nodes.empty());
}

}  // namespace
