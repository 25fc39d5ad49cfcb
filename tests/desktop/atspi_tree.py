"""The accessibility tree as the desktop checks read it."""


def walk(node):
    """The node and everything beneath it, depth first."""
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def named(nodes, role, name):
    return [n for n in nodes if n.getRoleName() == role and n.name == name]
