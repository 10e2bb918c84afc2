// Editing widgets: table views, cell editors, completion, spell checking, event bus.
