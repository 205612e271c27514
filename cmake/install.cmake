# Placeholder for the desktop install rules.
