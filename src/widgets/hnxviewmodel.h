#pragma once

class QAbstractItemModel;
class QAbstractItemView;

// Qt gives a view, and each header of a table or tree, a new selection model with every model it
// is given, and deletes one only when its model is destroyed. A view given no model shows Qt's
// empty stand-in model, which is never destroyed: without this, every view that lets go of its
// model (as all do around each save) would keep three more selection models for the program's
// run.
namespace HNXViewModel
{
// Gives view the model (null for none), then frees the selection models it and its headers were
// given on the empty stand-in and no longer use.
void show(QAbstractItemView *view, QAbstractItemModel *model);
// The freeing alone, after the view was given a model.
void dropIdleSelectionModels(QAbstractItemView *view);
} // namespace HNXViewModel
