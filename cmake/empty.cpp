// Placeholder for folders that hold no source yet.
