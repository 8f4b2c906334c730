#pragma once

class QWidget;

namespace Cartolane {

class CHotspotNode;

/// Has the item's requests for video open their dialogs; to be called once for each item. An item
/// that stands for a region gets a dialog of its own, made on first use as a child of `pView`.
void ConnectPreviews(CHotspotNode* pNode, QWidget* pView);

} // namespace Cartolane
